/*
 * Turns each typed request into an Animations::Definition, adds it to the current engine's
 * Animations and wraps the returned handle in an AnimationBuilder. The builder keeps nothing but
 * that handle, so each chained option is forwarded to an animation that is already registered.
 * This works because a new animation is first advanced in the next frame, which leaves the rest of
 * the current call chain to configure it. Vectors, single axes and alphas travel in one vec4,
 * rotations in separate quaternions.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Animations.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

using Property = Animations::TransformProperty;

// Looked up on each call instead of being cached, so a builder or handle has to be used while the
// engine that created it is the current one.
Animations& animations() {
    return Animations::of(Engine::current());
}

// Leaves hasFrom false: the animation starts from the target's current value once its delay has
// passed, unless from() supplies a start first.
AnimationHandle start(Animations::Record record, const glm::vec4& to, float duration) {
    Animations::Definition def;
    def.record = std::move(record);
    def.to = to;
    def.duration = duration;
    return animations().add(std::move(def));
}

// The axis selects the component to write, but a single-axis end value is still passed in x. For
// example, moveY(t, 3.0f, 0.5f) arrives here with axis 1 and to = (3, 0, 0, 0).
AnimationHandle addTransform(Property property, int axis, Transform& target, const glm::vec4& to,
                             float duration) {
    return start(Animations::TransformRecord{Ref<Transform>(&target), property, axis}, to, duration);
}

// Bypasses start() because the end value belongs in toRotation, not in the vec4 `to`.
AnimationHandle addRotation(Property property, Transform& target, const glm::quat& to, float duration) {
    Animations::Definition def;
    def.record = Animations::TransformRecord{Ref<Transform>(&target), property, Animations::kAllAxes};
    def.toRotation = to;
    def.duration = duration;
    return animations().add(std::move(def));
}

// A setter can only write, so there is no current value to read back; hasFrom is therefore set and
// the start must be given. The owner is what the animation is tied to: it ends when the owner is
// destroyed or its object is deactivated.
AnimationHandle addValue(const glm::vec4& from, const glm::vec4& to, float duration,
                         std::function<void(const glm::vec4&)> setter, Component& owner) {
    Animations::Definition def;
    def.record = Animations::ValueRecord{Ref<Component>(&owner), std::move(setter)};
    def.from = from;
    def.to = to;
    def.hasFrom = true;
    def.duration = duration;
    return animations().add(std::move(def));
}

glm::vec4 axisValue(float v) {
    return glm::vec4(v, 0.0f, 0.0f, 0.0f);
}

}  // namespace

// Like the other builder calls, this passes the handle on unchecked. If add refused an inactive
// object the handle is empty and the call does nothing, so chains need no test.
AnimationBuilder& AnimationBuilder::ease(Ease ease) {
    animations().setEase(handle_, ease);
    return *this;
}
AnimationBuilder& AnimationBuilder::delay(float seconds) {
    animations().setDelay(handle_, seconds);
    return *this;
}
// Each PingPong leg uses up one run, so a count of 2 goes to the end value and back once.
AnimationBuilder& AnimationBuilder::loops(int count, LoopType type) {
    animations().setLoops(handle_, count, type);
    return *this;
}
AnimationBuilder& AnimationBuilder::onComplete(std::function<void()> action) {
    animations().setOnComplete(handle_, std::move(action));
    return *this;
}
AnimationBuilder& AnimationBuilder::realtime(bool realtime) {
    animations().setRealtime(handle_, realtime);
    return *this;
}
// Fills x alone, which suits a single axis or an alpha. On a whole-vector animation from(2.0f)
// means a start of (2, 0, 0), not 2 on each axis.
AnimationBuilder& AnimationBuilder::from(float value) {
    animations().setFrom(handle_, axisValue(value));
    return *this;
}
AnimationBuilder& AnimationBuilder::from(const glm::vec2& value) {
    animations().setFrom(handle_, glm::vec4(value, 0.0f, 0.0f));
    return *this;
}
AnimationBuilder& AnimationBuilder::from(const glm::vec3& value) {
    animations().setFrom(handle_, glm::vec4(value, 0.0f));
    return *this;
}
AnimationBuilder& AnimationBuilder::from(const glm::vec4& value) {
    animations().setFrom(handle_, value);
    return *this;
}
// Sets the quaternion start, which is the one rotate and rotateLocal use; rotateEuler takes its
// start as a vector of degrees.
AnimationBuilder& AnimationBuilder::from(const glm::quat& rotation) {
    animations().setFromRotation(handle_, rotation);
    return *this;
}

AnimationBuilder Tween::move(Transform& target, const glm::vec3& to, float duration) {
    return AnimationBuilder(
        addTransform(Property::Position, Animations::kAllAxes, target, glm::vec4(to, 0.0f), duration));
}
AnimationBuilder Tween::moveX(Transform& target, float to, float duration) {
    return AnimationBuilder(addTransform(Property::Position, 0, target, axisValue(to), duration));
}
AnimationBuilder Tween::moveY(Transform& target, float to, float duration) {
    return AnimationBuilder(addTransform(Property::Position, 1, target, axisValue(to), duration));
}
AnimationBuilder Tween::moveZ(Transform& target, float to, float duration) {
    return AnimationBuilder(addTransform(Property::Position, 2, target, axisValue(to), duration));
}
AnimationBuilder Tween::moveLocal(Transform& target, const glm::vec3& to, float duration) {
    return AnimationBuilder(
        addTransform(Property::LocalPosition, Animations::kAllAxes, target, glm::vec4(to, 0.0f), duration));
}
AnimationBuilder Tween::moveLocalX(Transform& target, float to, float duration) {
    return AnimationBuilder(addTransform(Property::LocalPosition, 0, target, axisValue(to), duration));
}
AnimationBuilder Tween::moveLocalY(Transform& target, float to, float duration) {
    return AnimationBuilder(addTransform(Property::LocalPosition, 1, target, axisValue(to), duration));
}
AnimationBuilder Tween::moveLocalZ(Transform& target, float to, float duration) {
    return AnimationBuilder(addTransform(Property::LocalPosition, 2, target, axisValue(to), duration));
}
AnimationBuilder Tween::rotate(Transform& target, const glm::quat& to, float duration) {
    return AnimationBuilder(addRotation(Property::Rotation, target, to, duration));
}
AnimationBuilder Tween::rotateLocal(Transform& target, const glm::quat& to, float duration) {
    return AnimationBuilder(addRotation(Property::LocalRotation, target, to, duration));
}
// Sent as a plain vector, not through addRotation: as quaternions 0 and 360 degrees are the same
// orientation and would give no turn, while per-axis degrees pass through 180 halfway with a
// linear ease.
AnimationBuilder Tween::rotateEuler(Transform& target, const glm::vec3& toDegrees, float duration) {
    return AnimationBuilder(addTransform(Property::LocalEuler, Animations::kAllAxes, target,
                                         glm::vec4(toDegrees, 0.0f), duration));
}
AnimationBuilder Tween::scale(Transform& target, const glm::vec3& to, float duration) {
    return AnimationBuilder(
        addTransform(Property::Scale, Animations::kAllAxes, target, glm::vec4(to, 0.0f), duration));
}

AnimationBuilder Tween::anchoredPosition(RectTransform& target, const glm::vec2& to, float duration) {
    return AnimationBuilder(
        start(Animations::AnchoredPositionRecord{Ref<RectTransform>(&target), Animations::kAllAxes},
              glm::vec4(to, 0.0f, 0.0f), duration));
}
AnimationBuilder Tween::anchoredPositionX(RectTransform& target, float to, float duration) {
    return AnimationBuilder(
        start(Animations::AnchoredPositionRecord{Ref<RectTransform>(&target), 0}, axisValue(to), duration));
}
AnimationBuilder Tween::anchoredPositionY(RectTransform& target, float to, float duration) {
    return AnimationBuilder(
        start(Animations::AnchoredPositionRecord{Ref<RectTransform>(&target), 1}, axisValue(to), duration));
}
AnimationBuilder Tween::alpha(CanvasGroup& target, float to, float duration) {
    return AnimationBuilder(
        start(Animations::GroupAlphaRecord{Ref<CanvasGroup>(&target)}, axisValue(to), duration));
}
AnimationBuilder Tween::alpha(Graphic& target, float to, float duration) {
    return AnimationBuilder(
        start(Animations::GraphicAlphaRecord{Ref<Graphic>(&target)}, axisValue(to), duration));
}

// The adapter lambda owns the caller's setter and unpacks x for it. Whatever the setter captures
// by reference must stay valid until the animation ends.
AnimationBuilder Tween::value(float from, float to, float duration, std::function<void(float)> setter,
                              Component& owner) {
    return AnimationBuilder(addValue(
        axisValue(from), axisValue(to), duration,
        [setter = std::move(setter)](const glm::vec4& v) { setter(v.x); }, owner));
}
AnimationBuilder Tween::value(const glm::vec3& from, const glm::vec3& to, float duration,
                              std::function<void(const glm::vec3&)> setter, Component& owner) {
    return AnimationBuilder(addValue(
        glm::vec4(from, 0), glm::vec4(to, 0), duration,
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); }, owner));
}
AnimationBuilder Tween::value(const glm::vec4& from, const glm::vec4& to, float duration,
                              std::function<void(const glm::vec4&)> setter, Component& owner) {
    return AnimationBuilder(addValue(from, to, duration, std::move(setter), owner));
}

// The definition keeps its zero duration, so the whole wait is the delay and the action runs as
// the completion. With 2.0f, nothing happens for two seconds, then the call ends and fires. If the
// owner's object is inactive, add returns an empty handle and the action is dropped.
AnimationBuilder Tween::delayedCall(float seconds, std::function<void()> action, Component& owner) {
    Animations::Definition def;
    def.record = Animations::CallRecord{Ref<Component>(&owner)};
    AnimationHandle handle = animations().add(std::move(def));
    animations().setDelay(handle, seconds);
    animations().setOnComplete(handle, std::move(action));
    return AnimationBuilder(handle);
}

bool Tween::isRunning(AnimationHandle handle) {
    return animations().isRunning(handle);
}
void Tween::stop(AnimationHandle handle, bool complete) {
    animations().stop(handle, complete);
}
// Matches by the component's id, so stopping a Transform leaves an alpha fade on the same object's
// CanvasGroup running; the SceneObject overload stops both. Value animations and delayed calls
// match through their owner.
int Tween::stopAll(const Component& target, bool complete) {
    return animations().stopAll(target.id(), complete);
}
int Tween::stopAll(const SceneObject& object, bool complete) {
    return animations().stopAll(object, complete);
}
int Tween::stopEverything(bool complete) {
    return animations().stopEverything(complete);
}

}  // namespace platform
