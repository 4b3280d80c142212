/*
 * Forwards animation calls to a wrapped animator and remembers enough to restart a state or clear
 * a trigger. State and trigger names are hashed first, so calls by name and by hash share the same
 * memory. Playing and resetting switch the animator on, pausing and stopping switch it off, and
 * onEnable and onDisable use that same switch, so the latest of these calls decides.
 */
#include "game/runner/AnimatorComponent.h"

#include "platform/animator/Animator.h"
#include "platform/animator/StringHash.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(AnimatorComponent, platform::Component) {
    type.field("_animator", &AnimatorComponent::_animator, platform::Access::Private);
}

platform::Animator* AnimatorComponent::animator() const {
    return _animator.get();
}

// Replaces the reference only: the remembered state, trigger, speed and offset are kept but not
// applied to the new animator.
void AnimatorComponent::setAnimator(platform::Animator* animator) {
    _animator = animator;
}

void AnimatorComponent::enableAnimator(bool enabled) const {
    if (platform::Animator* wrapped = _animator.get()) wrapped->setEnabled(enabled);
}

// An inactive object is reported but not refused: the caller still gets the pointer, so null is
// the one result it has to test for.
platform::Animator* AnimatorComponent::checkedAnimator(const char* operation) const {
    platform::Animator* wrapped = _animator.get();
    if (wrapped && !wrapped->sceneObject().activeInHierarchy())
        platform::Log::info("[AnimatorComponent::{0}] '{1}' is not active in the hierarchy.", operation,
                            wrapped->sceneObject().name());
    return wrapped;
}

void AnimatorComponent::onEnable() {
    enableAnimator(true);
}

void AnimatorComponent::onDisable() {
    enableAnimator(false);
}

void AnimatorComponent::playAnimation(const std::string& animationName) {
    playAnimation(platform::stringToHash(animationName));
}

void AnimatorComponent::playAnimation(int animationHash) {
    platform::Animator* wrapped = _animator.get();
    // Returning before the hash is stored leaves the state remembered earlier in place.
    if (!wrapped) return;
    wrapped->setEnabled(true);
    _currentAnimationHash = animationHash;
    wrapped->play(animationHash);
}

void AnimatorComponent::playBlendingAnimation(const std::string& animationName,
                                              float normalizedTransitionDuration, int layer,
                                              float normalizedTimeOffset, float) {
    platform::Animator* wrapped = _animator.get();
    if (!wrapped) return;
    // The target state is remembered as soon as the fade begins, so a reset in the middle of a
    // fade restarts the target, not the state being left.
    _currentAnimationHash = platform::stringToHash(animationName);
    wrapped->setEnabled(true);
    wrapped->crossFade(_currentAnimationHash, normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void AnimatorComponent::pauseAnimation() {
    enableAnimator(false);
}

// Only switches the animator back on; no state is played again, unlike in resetAnimation.
void AnimatorComponent::resumeAnimation() {
    enableAnimator(true);
}

// The order matters: resetAnimation switches the animator on, so switching it off first would
// leave it running.
void AnimatorComponent::stopAnimation() {
    resetAnimation();
    enableAnimator(false);
}

void AnimatorComponent::resetAnimation() {
    platform::Animator* wrapped = checkedAnimator("resetAnimation");
    if (!wrapped) return;
    wrapped->setEnabled(true);
    wrapped->play(_currentAnimationHash, kAllLayers, 0.0f);
}

void AnimatorComponent::changeSpeedMultiplier(float value) {
    platform::Animator* wrapped = checkedAnimator("changeSpeedMultiplier");
    // Stored even without an animator, so animationSpeed() returns the last value asked for, not
    // proof that it was applied.
    _animationSpeed = value;
    if (wrapped) wrapped->setFloat(kSpeedMultiplier, value);
}

void AnimatorComponent::changeOffset(float value) {
    platform::Animator* wrapped = checkedAnimator("changeOffset");
    _cycleOffset = value;
    if (wrapped) wrapped->setFloat(kCycleOffset, value);
}

void AnimatorComponent::changeParameter(const std::string& name, float value) {
    if (platform::Animator* wrapped = checkedAnimator("changeParameter")) wrapped->setFloat(name, value);
}

void AnimatorComponent::changeParameter(int id, float value) {
    if (platform::Animator* wrapped = checkedAnimator("changeParameter")) wrapped->setFloat(id, value);
}

void AnimatorComponent::changeParameter(const std::string& name, int value) {
    if (platform::Animator* wrapped = checkedAnimator("changeParameter")) wrapped->setInteger(name, value);
}

void AnimatorComponent::changeParameter(const std::string& name, bool value) {
    if (platform::Animator* wrapped = checkedAnimator("changeParameter")) wrapped->setBool(name, value);
}

void AnimatorComponent::setTrigger(const std::string& name) {
    setTrigger(platform::stringToHash(name));
}

void AnimatorComponent::setTrigger(int id) {
    platform::Animator* wrapped = _animator.get();
    if (!wrapped) return;
    // Keeps one trigger pending at most through this component: after setting A and then B, A is
    // reset and B is set and remembered. The value -1 means there is nothing to reset yet.
    if (_previousTriggerHash != -1) wrapped->resetTrigger(_previousTriggerHash);
    _previousTriggerHash = id;
    // Setting a trigger that is already set leaves it set.
    wrapped->setTrigger(id);
}

// Goes to the animator directly, so unlike changeParameter with a bool it logs nothing for an
// inactive object.
void AnimatorComponent::setBool(const std::string& name, bool value) {
    if (platform::Animator* wrapped = _animator.get()) wrapped->setBool(name, value);
}
