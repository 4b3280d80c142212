#pragma once
// StackSystemSO: the stack's authored settings. The defaults below are those of a fresh asset; the
// authored asset may override any of them. Durations in seconds, scales as factors.

#include "framework/data/BaseDataAsset.h"
#include "platform/assets/TemplateRef.h"

class StackSystemSO : public Morv::BaseDataAsset {
  public:
    // Template of every new node: its root carries a StackNode, and it or a descendant a rigid body.
    platform::TemplateRef stackNode;
    // One half of a node's pick-up pulse, and its scale factor.
    float addStackAnimationDuration = 0.2f;
    float addStackScaleAnimation = 2.0f;
    // One half of the pulse of an item that receives a topping, and its scale factor.
    float machinePassAnimationDuration = 0.2f;
    float machinePassScaleValue = 2.0f;
    // One half of the pulse of an item that has just evolved, and its scale factor.
    float gatePassAnimationDuration = 0.2f;
    float gatePassScaleValue = 1.5f;
    // Authored but unused: the row moves sideways because its root does.
    float horizontalMovementSpeed = 1.0f;
    // Follow factor of the row per frame, used clamped to 0..1: 1 keeps every node in line with the root,
    // 0 never moves a node sideways or vertically.
    float smoothTime = 0.1f;

    ~StackSystemSO() override;
};
