#pragma once
// StackDelegate: how a stack node asks for a change of the whole row. Implemented by StackSystem.

#include "game/stack/IStackNode.h"

class StackDelegate {
  public:
    virtual ~StackDelegate() = default;
    // The node has been cut or sold and must leave the stack; the nodes ahead of it are thrown forward.
    virtual void onRequestDestroy(IStackNode& node) = 0;
    // The node has passed through a gate.
    virtual void onGateEnter(IStackNode& node) = 0;
    // A thrown node has been touched and asks to rejoin the stack.
    virtual void onAddNode(IStackNode& node) = 0;
};
