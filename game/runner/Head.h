#pragma once
// Head: the big head on the score platform. It plays its mouth animations through the first animator
// among its descendants (itself included), by trigger.

#include "game/runner/HeadAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

class Head : public platform::Component {
  public:
    // Sets the trigger of that animation: OpenMouth "open_mounth", Chewing "chewing", Smile "smile",
    // Sad "sad". Any other value, or a head without an animator, does nothing.
    void playAnimation(HeadAnimation animation);

    void awake() override;

  private:
    platform::Ref<platform::Animator> _animator;
};
