#include "platform/animation/Tween.h"

#include "platform/animation/Animations.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

Animations& animations() {
    return Engine::current().animations();
}

AnimationHandle addVector(Animations::Kind kind, Transform& target, const glm::vec3& to, float duration) {
    Animations::Definition def;
    def.kind = kind;
    def.target = target.id();
    def.to = glm::vec4(to, 0.0f);
    def.duration = duration;
    return animations().add(std::move(def));
}

AnimationHandle addRotation(Animations::Kind kind, Transform& target, const glm::quat& to, float duration) {
    Animations::Definition def;
    def.kind = kind;
    def.target = target.id();
    def.toRotation = to;
    def.duration = duration;
    return animations().add(std::move(def));
}

AnimationHandle addValue(const glm::vec4& from, const glm::vec4& to, float duration,
                         std::function<void(const glm::vec4&)> setter, Object* owner) {
    Animations::Definition def;
    def.kind = Animations::Kind::Value;
    def.target = owner ? owner->id() : ObjectId{};
    def.from = from;
    def.to = to;
    def.hasFrom = true;
    def.duration = duration;
    def.setter = std::move(setter);
    return animations().add(std::move(def));
}

}  // namespace

AnimationBuilder& AnimationBuilder::ease(Ease ease) {
    animations().setEase(handle_, ease);
    return *this;
}
AnimationBuilder& AnimationBuilder::delay(float seconds) {
    animations().setDelay(handle_, seconds);
    return *this;
}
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
AnimationBuilder& AnimationBuilder::from(const glm::vec3& value) {
    animations().setFrom(handle_, glm::vec4(value, 0.0f));
    return *this;
}
AnimationBuilder& AnimationBuilder::from(float value) {
    animations().setFrom(handle_, glm::vec4(value, 0.0f, 0.0f, 0.0f));
    return *this;
}
AnimationBuilder& AnimationBuilder::from(const glm::vec4& value) {
    animations().setFrom(handle_, value);
    return *this;
}
AnimationBuilder& AnimationBuilder::from(const glm::quat& rotation) {
    animations().setFromRotation(handle_, rotation);
    return *this;
}

AnimationBuilder Tween::move(Transform& target, const glm::vec3& to, float duration) {
    return AnimationBuilder(addVector(Animations::Kind::Position, target, to, duration));
}
AnimationBuilder Tween::moveLocal(Transform& target, const glm::vec3& to, float duration) {
    return AnimationBuilder(addVector(Animations::Kind::LocalPosition, target, to, duration));
}
AnimationBuilder Tween::rotate(Transform& target, const glm::quat& to, float duration) {
    return AnimationBuilder(addRotation(Animations::Kind::Rotation, target, to, duration));
}
AnimationBuilder Tween::rotateLocal(Transform& target, const glm::quat& to, float duration) {
    return AnimationBuilder(addRotation(Animations::Kind::LocalRotation, target, to, duration));
}
AnimationBuilder Tween::rotateEuler(Transform& target, const glm::vec3& toDegrees, float duration) {
    return AnimationBuilder(addVector(Animations::Kind::LocalEuler, target, toDegrees, duration));
}
AnimationBuilder Tween::scale(Transform& target, const glm::vec3& to, float duration) {
    return AnimationBuilder(addVector(Animations::Kind::Scale, target, to, duration));
}

AnimationBuilder Tween::value(float from, float to, float duration, std::function<void(float)> setter,
                              Object* owner) {
    return AnimationBuilder(addValue(
        glm::vec4(from, 0, 0, 0), glm::vec4(to, 0, 0, 0), duration,
        [setter = std::move(setter)](const glm::vec4& v) { setter(v.x); }, owner));
}
AnimationBuilder Tween::value(const glm::vec3& from, const glm::vec3& to, float duration,
                              std::function<void(const glm::vec3&)> setter, Object* owner) {
    return AnimationBuilder(addValue(
        glm::vec4(from, 0), glm::vec4(to, 0), duration,
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); }, owner));
}
AnimationBuilder Tween::value(const glm::vec4& from, const glm::vec4& to, float duration,
                              std::function<void(const glm::vec4&)> setter, Object* owner) {
    return AnimationBuilder(addValue(from, to, duration, std::move(setter), owner));
}

AnimationBuilder Tween::delayedCall(float seconds, std::function<void()> action, Object* owner) {
    Animations::Definition def;
    def.kind = Animations::Kind::Call;
    def.target = owner ? owner->id() : ObjectId{};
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
int Tween::stopAll(const Object& target, bool complete) {
    return animations().stopAll(target.id(), complete);
}

}  // namespace platform
