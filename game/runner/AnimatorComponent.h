#pragma once
// AnimatorComponent: a general wrapper of an animator (authored as "_animator"). It follows its own
// enabled state onto the animator, remembers the state it last played (so resetAnimation and
// stopAnimation can restart it) and the trigger it last set (reset when the next one is set), and keeps
// the speed multiplier and cycle offset it last gave the animator's "speedMultiplier" and "cycleOffset"
// float parameters.
//
// resetAnimation, changeSpeedMultiplier, changeOffset and every changeParameter log at information level
// when the animator's object is not active in the hierarchy (its animator does not evaluate there), and
// then go on. Without an animator every operation does nothing.

#include <string>

#include "game/runner/IAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Animator;
}

class AnimatorComponent : public platform::Component, public IAnimator {
  public:
    // The layer index that means every layer.
    static constexpr int kAllLayers = -1;
    static constexpr const char* kSpeedMultiplier = "speedMultiplier";
    static constexpr const char* kCycleOffset = "cycleOffset";

    platform::Animator* animator() const;
    void setAnimator(platform::Animator* animator);

    // IAnimator.
    void playAnimation(const std::string& animationName) override;
    void playAnimation(int animationHash) override;
    // Cross-fades over normalizedTransitionDuration of the current state's length; the target starts at
    // normalizedTimeOffset. normalizedTransitionTime is accepted for callers written against animators that
    // delay a fade; this one starts every fade at once.
    void playBlendingAnimation(const std::string& animationName, float normalizedTransitionDuration,
                               int layer, float normalizedTimeOffset,
                               float normalizedTransitionTime) override;
    void pauseAnimation() override;
    void resumeAnimation() override;
    void stopAnimation() override;
    // Plays the state last played from its start on every layer.
    void resetAnimation() override;
    void changeSpeedMultiplier(float value) override;
    void changeOffset(float value) override;
    void changeParameter(const std::string& name, float value) override;
    void changeParameter(const std::string& name, int value) override;
    void changeParameter(const std::string& name, bool value) override;
    void changeParameter(int id, float value);

    // Resets the trigger set before (if any) and sets this one.
    void setTrigger(const std::string& name);
    void setTrigger(int id);
    void setBool(const std::string& name, bool value);

    float animationSpeed() const { return _animationSpeed; }
    float cycleOffset() const { return _cycleOffset; }
    int currentAnimationHash() const { return _currentAnimationHash; }
    int previousTriggerHash() const { return _previousTriggerHash; }

    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(AnimatorComponent)
    // The animator, after logging when its object is not active in the hierarchy; nullptr without one.
    platform::Animator* checkedAnimator(const char* operation) const;
    void enableAnimator(bool enabled) const;

    platform::Ref<platform::Animator> _animator;
    float _animationSpeed = 0.0f;   // last value given to changeSpeedMultiplier
    float _cycleOffset = 0.0f;      // last value given to changeOffset
    int _currentAnimationHash = 0;  // hash of the state last played
    int _previousTriggerHash = -1;  // hash of the trigger last set; -1: none
};
