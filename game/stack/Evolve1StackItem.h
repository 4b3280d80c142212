#pragma once
// Evolve1StackItem: the item class of the dessert at evolve level 1. It has no topping logic of its
// own: whatever its template's hasComponent says, a topping that reaches it changes nothing.

#include "game/stack/StackItem.h"

class Evolve1StackItem : public StackItem {
  public:
    ~Evolve1StackItem() override;
};
