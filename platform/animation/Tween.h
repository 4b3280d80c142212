#pragma once
// Tween: the fluent way to start property animations and delayed calls on the current engine.
//
//   Tween::moveLocal(node, {0, 1, 0}, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([] { ... });
//   Tween::scale(item, glm::vec3(1.2f), 0.15f).loops(2, LoopType::PingPong);
//   Tween::value(0.0f, 1.0f, 0.5f, [&](float a) { group.alpha = a; }, owner).realtime();
//   Tween::delayedCall(2.0f, [] { ... });
//   Tween::stopAll(transform);
// See Animations.h for the rules (start values, loops, real time, destroyed targets).

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationHandle.h"
#include "platform/animation/Ease.h"
#include "platform/core/Object.h"

namespace platform {

class Transform;

class AnimationBuilder {
  public:
    AnimationBuilder& ease(Ease ease);
    AnimationBuilder& delay(float seconds);
    // `count` runs in all; -1 repeats forever. With PingPong each leg counts as one run.
    AnimationBuilder& loops(int count, LoopType type = LoopType::Restart);
    AnimationBuilder& onComplete(std::function<void()> action);
    AnimationBuilder& realtime(bool realtime = true);
    // Start value: a position, scale or Euler vector, or a value's components.
    AnimationBuilder& from(const glm::vec3& value);
    AnimationBuilder& from(float value);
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
    static AnimationBuilder move(Transform& target, const glm::vec3& to, float duration);
    static AnimationBuilder moveLocal(Transform& target, const glm::vec3& to, float duration);
    static AnimationBuilder rotate(Transform& target, const glm::quat& to, float duration);
    static AnimationBuilder rotateLocal(Transform& target, const glm::quat& to, float duration);
    // Local Euler angles in degrees, interpolated per axis (so 0 to 360 turns a full circle).
    static AnimationBuilder rotateEuler(Transform& target, const glm::vec3& toDegrees, float duration);
    static AnimationBuilder scale(Transform& target, const glm::vec3& to, float duration);
    // Any value through a setter. With an owner, the animation ends quietly once the owner is destroyed.
    static AnimationBuilder value(float from, float to, float duration, std::function<void(float)> setter,
                                  Object* owner = nullptr);
    static AnimationBuilder value(const glm::vec3& from, const glm::vec3& to, float duration,
                                  std::function<void(const glm::vec3&)> setter, Object* owner = nullptr);
    static AnimationBuilder value(const glm::vec4& from, const glm::vec4& to, float duration,
                                  std::function<void(const glm::vec4&)> setter, Object* owner = nullptr);
    // Calls `action` after `seconds`; 0 calls it in the next frame.
    static AnimationBuilder delayedCall(float seconds, std::function<void()> action, Object* owner = nullptr);

    static bool isRunning(AnimationHandle handle);
    static void stop(AnimationHandle handle, bool complete = false);
    static int stopAll(const Object& target, bool complete = false);
};

}  // namespace platform
