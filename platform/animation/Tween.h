#pragma once
// Tween: the fluent way to start property animations and delayed calls on the current engine.
//
//   Tween::moveLocal(node, {0, 1, 0}, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([] { ... });
//   Tween::moveLocalY(node, 1.5f, 0.2f).loops(2, LoopType::PingPong);   // x and z stay free for others
//   Tween::scale(item, glm::vec3(1.2f), 0.15f).loops(2, LoopType::PingPong);
//   Tween::alpha(group, 0.0f, 0.35f).onComplete([&] { panel.setActive(false); });
//   Tween::value(0.0f, 1.0f, 0.5f, [&](float v) { bar.setFillAmount(v); }, *this).realtime();
//   Tween::delayedCall(2.0f, [&] { ... }, *this);
//   Tween::stopAll(sceneObject);
//   co_await Tween::moveY(t, 3.0f, 0.5f);   // in a frame task: resumes when the animation has ended
// See Animations.h for the rules (start values, loops, real time, destroyed and deactivated targets).

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationAwaiter.h"
#include "platform/animation/AnimationHandle.h"
#include "platform/animation/Ease.h"

namespace platform {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;
class SceneObject;
class Transform;

class AnimationBuilder {
  public:
    AnimationBuilder& ease(Ease ease);
    AnimationBuilder& delay(float seconds);
    // `count` runs in all; -1 repeats forever. With PingPong each leg counts as one run.
    AnimationBuilder& loops(int count, LoopType type = LoopType::Restart);
    // Runs once the animation has ended by itself or was stopped with `complete`; never after its target
    // has gone. An exception from it is logged and the frame goes on.
    AnimationBuilder& onComplete(std::function<void()> action);
    AnimationBuilder& realtime(bool realtime = true);
    // Start value: a position, scale or Euler vector, an anchored position, a single axis or an alpha,
    // or a value's components.
    AnimationBuilder& from(float value);
    AnimationBuilder& from(const glm::vec2& value);
    AnimationBuilder& from(const glm::vec3& value);
    AnimationBuilder& from(const glm::vec4& value);
    AnimationBuilder& from(const glm::quat& rotation);

    AnimationHandle handle() const { return handle_; }
    operator AnimationHandle() const { return handle_; }

  private:
    friend class Tween;
    explicit AnimationBuilder(AnimationHandle handle) : handle_(handle) {}
    AnimationHandle handle_;
};

class Tween {
  public:
    // World and local positions; the single-axis forms write only that axis each frame.
    static AnimationBuilder move(Transform& target, const glm::vec3& to, float duration);
    static AnimationBuilder moveX(Transform& target, float to, float duration);
    static AnimationBuilder moveY(Transform& target, float to, float duration);
    static AnimationBuilder moveZ(Transform& target, float to, float duration);
    static AnimationBuilder moveLocal(Transform& target, const glm::vec3& to, float duration);
    static AnimationBuilder moveLocalX(Transform& target, float to, float duration);
    static AnimationBuilder moveLocalY(Transform& target, float to, float duration);
    static AnimationBuilder moveLocalZ(Transform& target, float to, float duration);
    static AnimationBuilder rotate(Transform& target, const glm::quat& to, float duration);
    static AnimationBuilder rotateLocal(Transform& target, const glm::quat& to, float duration);
    // Local Euler angles in degrees, interpolated per axis (so 0 to 360 turns a full circle).
    static AnimationBuilder rotateEuler(Transform& target, const glm::vec3& toDegrees, float duration);
    static AnimationBuilder scale(Transform& target, const glm::vec3& to, float duration);

    // A rectangle's anchored position in canvas units; the single-axis forms write only that axis.
    static AnimationBuilder anchoredPosition(RectTransform& target, const glm::vec2& to, float duration);
    static AnimationBuilder anchoredPositionX(RectTransform& target, float to, float duration);
    static AnimationBuilder anchoredPositionY(RectTransform& target, float to, float duration);
    // Alpha 0..1 of a canvas group, or of an image's or a text's colour.
    static AnimationBuilder alpha(CanvasGroup& target, float to, float duration);
    static AnimationBuilder alpha(Graphic& target, float to, float duration);

    // Any value through a setter, on behalf of `owner`: the animation ends quietly once the owner is
    // destroyed, and stops with it when its object is deactivated.
    static AnimationBuilder value(float from, float to, float duration, std::function<void(float)> setter,
                                  Component& owner);
    static AnimationBuilder value(const glm::vec3& from, const glm::vec3& to, float duration,
                                  std::function<void(const glm::vec3&)> setter, Component& owner);
    static AnimationBuilder value(const glm::vec4& from, const glm::vec4& to, float duration,
                                  std::function<void(const glm::vec4&)> setter, Component& owner);
    // Calls `action` after `seconds` on behalf of `owner` (as for value); 0 calls it in the next frame.
    // The action is the call's completion action: a later onComplete on the builder replaces it.
    static AnimationBuilder delayedCall(float seconds, std::function<void()> action, Component& owner);

    static bool isRunning(AnimationHandle handle);
    static void stop(AnimationHandle handle, bool complete = false);
    // Stops every animation of one transform, rectangle, group, graphic or owner component.
    static int stopAll(const Component& target, bool complete = false);
    // Stops every animation on the object: those of its transform and of every component it carries.
    static int stopAll(const SceneObject& object, bool complete = false);
    // Stops every animation and delayed call of the engine (a scene change that drops what was running).
    static int stopEverything(bool complete = false);
};

}  // namespace platform
