#include "platform/animation/Animations.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
Transform& transformOf(ObjectId id) {
    return *static_cast<Transform*>(Object::resolve(id));
}
bool isTransformKind(Animations::Kind kind) {
    return kind != Animations::Kind::Value && kind != Animations::Kind::Call;
}
}  // namespace

Animations::Animations() {
    slots_.reserve(256);
    free_.reserve(256);
}

AnimationHandle Animations::add(Definition def) {
    if (isTransformKind(def.kind) && !dynamic_cast<Transform*>(Object::resolve(def.target)))
        throw std::logic_error("[Animations::add] The target transform has been destroyed");
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    uint32_t generation = slot.generation;
    slot = Slot{};
    slot.generation = generation;
    slot.def = std::move(def);
    slot.used = true;
    slot.createdFrame = Engine::current().clock().frameCount;
    ++running_;
    return AnimationHandle{index, generation};
}

Animations::Slot* Animations::find(AnimationHandle handle) {
    if (!handle || handle.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.index];
    return slot.used && slot.generation == handle.generation ? &slot : nullptr;
}

const Animations::Slot* Animations::find(AnimationHandle handle) const {
    return const_cast<Animations*>(this)->find(handle);
}

void Animations::setEase(AnimationHandle handle, Ease ease) {
    if (Slot* s = find(handle)) s->ease = ease;
}
void Animations::setDelay(AnimationHandle handle, float seconds) {
    if (Slot* s = find(handle)) s->delay = std::max(0.0f, seconds);
}
void Animations::setLoops(AnimationHandle handle, int count, LoopType type) {
    if (count == 0 || count < -1)
        throw std::logic_error("[Animations::setLoops] The run count must be positive or -1, not " +
                               std::to_string(count));
    if (Slot* s = find(handle)) {
        s->runsLeft = count;
        s->loopType = type;
    }
}
void Animations::setOnComplete(AnimationHandle handle, std::function<void()> action) {
    if (Slot* s = find(handle)) s->onComplete = std::move(action);
}
void Animations::setRealtime(AnimationHandle handle, bool realtime) {
    if (Slot* s = find(handle)) s->realtime = realtime;
}
void Animations::setFrom(AnimationHandle handle, const glm::vec4& from) {
    if (Slot* s = find(handle)) {
        s->def.from = from;
        s->def.hasFrom = true;
    }
}
void Animations::setFromRotation(AnimationHandle handle, const glm::quat& from) {
    if (Slot* s = find(handle)) {
        s->def.fromRotation = from;
        s->def.hasFrom = true;
    }
}

bool Animations::isRunning(AnimationHandle handle) const {
    return find(handle) != nullptr;
}

bool Animations::targetAlive(const Slot& slot) const {
    return !slot.def.target || Object::resolve(slot.def.target);
}

void Animations::begin(Slot& slot) {
    slot.started = true;
    Definition& s = slot.def;
    if (s.hasFrom || s.kind == Kind::Call) return;
    switch (s.kind) {
        case Kind::Position:
            s.from = glm::vec4(transformOf(s.target).position(), 0);
            break;
        case Kind::LocalPosition:
            s.from = glm::vec4(transformOf(s.target).localPosition(), 0);
            break;
        case Kind::Scale:
            s.from = glm::vec4(transformOf(s.target).localScale(), 0);
            break;
        case Kind::LocalEuler:
            s.from = glm::vec4(transformOf(s.target).localEulerAngles(), 0);
            break;
        case Kind::Rotation:
            s.fromRotation = transformOf(s.target).rotation();
            break;
        case Kind::LocalRotation:
            s.fromRotation = transformOf(s.target).localRotation();
            break;
        case Kind::Value:  // values always carry their start value
        case Kind::Call:
            break;
    }
    s.hasFrom = true;
}

void Animations::apply(Slot& slot, float progress) {
    const Definition& s = slot.def;
    float e = evaluate(slot.ease, slot.reverse ? 1.0f - progress : progress);
    glm::vec4 v = s.from + (s.to - s.from) * e;
    switch (s.kind) {
        case Kind::Position:
            transformOf(s.target).setPosition(glm::vec3(v));
            break;
        case Kind::LocalPosition:
            transformOf(s.target).setLocalPosition(glm::vec3(v));
            break;
        case Kind::Scale:
            transformOf(s.target).setLocalScale(glm::vec3(v));
            break;
        case Kind::LocalEuler:
            transformOf(s.target).setLocalEulerAngles(glm::vec3(v));
            break;
        case Kind::Rotation:
            transformOf(s.target).setRotation(glm::slerp(s.fromRotation, s.toRotation, e));
            break;
        case Kind::LocalRotation:
            transformOf(s.target).setLocalRotation(glm::slerp(s.fromRotation, s.toRotation, e));
            break;
        case Kind::Value:
            if (s.setter) s.setter(v);
            break;
        case Kind::Call:
            break;
    }
}

void Animations::release(uint32_t index, bool complete) {
    Slot& slot = slots_[index];
    std::function<void()> action;
    if (complete) action = std::move(slot.onComplete);
    uint32_t generation = slot.generation + 1;
    if (generation == 0) generation = 1;
    slot = Slot{};
    slot.generation = generation;
    free_.push_back(index);
    --running_;
    if (action) action();
}

void Animations::stop(AnimationHandle handle, bool complete) {
    Slot* slot = find(handle);
    if (!slot) return;
    if (complete && targetAlive(*slot) && slot->def.kind != Kind::Call) {
        if (!slot->started) begin(*slot);
        slot->reverse = slot->loopType == LoopType::PingPong && slot->reverse;
        apply(*slot, 1.0f);
        slot = find(handle);
        if (!slot) return;
    }
    release(handle.index, complete);
}

int Animations::stopAll(ObjectId target, bool complete) {
    int stopped = 0;
    size_t count = slots_.size();
    for (uint32_t i = 0; i < count; ++i) {
        const Slot& s = slots_[i];
        if (!s.used || s.def.target != target) continue;
        stop(AnimationHandle{i, s.generation}, complete);
        ++stopped;
    }
    return stopped;
}

void Animations::tick() {
    const Clock& clock = Engine::current().clock();
    size_t count = slots_.size();
    for (uint32_t i = 0; i < count; ++i) {
        Slot* s = &slots_[i];
        if (!s->used || s->createdFrame >= clock.frameCount) continue;
        if (!targetAlive(*s)) {
            release(i, false);
            continue;
        }
        float dt = s->realtime ? clock.unscaledDeltaTime : clock.deltaTime;
        if (s->delay > 0.0f) {
            s->delay -= dt;
            if (s->delay > 0.0f) continue;
            dt = -s->delay;
            s->delay = 0.0f;
        }
        if (!s->started) begin(*s);
        if (s->def.kind == Kind::Call) {
            release(i, true);
            continue;
        }
        s->elapsed += dt;
        float duration = s->def.duration;
        float t = duration > 0.0f ? std::min(s->elapsed / duration, 1.0f) : 1.0f;
        uint32_t generation = s->generation;
        apply(*s, t);
        s = &slots_[i];  // a setter may have added animations and moved the pool
        if (!s->used || s->generation != generation || t < 1.0f) continue;
        if (s->runsLeft == -1 || s->runsLeft > 1) {
            // The next run starts at once and takes the time left over from this frame.
            if (s->runsLeft > 0) --s->runsLeft;
            s->elapsed = duration > 0.0f ? std::fmod(s->elapsed - duration, duration) : 0.0f;
            if (s->loopType == LoopType::PingPong) s->reverse = !s->reverse;
            if (s->elapsed > 0.0f) apply(*s, s->elapsed / duration);
            continue;
        }
        release(i, true);
    }
}

}  // namespace platform
