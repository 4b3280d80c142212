#pragma once
// CPIHand: a pointer hand that follows the finger (or the mouse) across the screen and presses with it:
// every frame it moves towards the primary pointer by at most maxSpeed x frame time (screen pixels per
// second), and while the pointer is down it is scaled to scaleOnPress, easing over 0.15 s each way. For
// recordings and demonstrations that show where the player touches. It is a widget: the hand's pivot is
// the fingertip.

#include "platform/animation/AnimationHandle.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

class CPIHand : public platform::Component {
    GELATOWER_REFLECTED(CPIHand)

  public:
    // The scale the hand eases to (0.15 s) while the pointer is down, and back to 1 after.
    float scaleOnPress = 0.8f;
    // Screen pixels per second.
    float maxSpeed = 4000.0f;

  protected:
    void start() override;
    void update() override;

  private:
    void scaleTo(float scale);

    platform::AnimationHandle _scaling;
};
