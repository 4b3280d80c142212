// Animations: slot pool, start values, per-kind writes and the frame tick.
//
// Index: targets of records · adding and settings · start values (begin) · writes (apply) · stopping ·
// the frame tick.

#include "platform/animation/Animations.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// ---------------------------------------------------------------------------------------------------------
// Targets of records

namespace {

// Joins several lambdas into one callable, so std::visit picks the lambda by the record's type.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Value and call records name their object owner, the others target. The generic lambda takes
// whatever the two exact ones do not, so a new record type with a target handle needs no change
// here.
ObjectId targetId(const Animations::Record& record) {
    return std::visit(Overloaded{[](const Animations::ValueRecord& r) { return r.owner.id(); },
                                 [](const Animations::CallRecord& r) { return r.owner.id(); },
                                 [](const auto& r) { return r.target.id(); }},
                      record);
}

// The target component while it may still be written: alive and not queued for destruction. Every
// record's handle is typed to a component, and a live slot of that generation is still that object.
inline Component* liveTarget(ObjectId target) {
    auto* component = static_cast<Component*>(Object::resolve(target));
    return component && !component->isDestroying() ? component : nullptr;
}

bool isCall(const Animations::Definition& def) {
    return std::holds_alternative<Animations::CallRecord>(def.record);
}

glm::vec3 readVector(const Transform& t, Animations::TransformProperty property) {
    switch (property) {
        case Animations::TransformProperty::Position:
            return t.position();
        case Animations::TransformProperty::LocalPosition:
            return t.localPosition();
        case Animations::TransformProperty::LocalEuler:
            return t.localEulerAngles();
        case Animations::TransformProperty::Scale:
            return t.localScale();
        // Rotations are held as quaternions and are read and written directly by begin() and
        // apply(), so they have no vector form here.
        case Animations::TransformProperty::Rotation:
        case Animations::TransformProperty::LocalRotation:
            break;
    }
    return glm::vec3(0.0f);
}

void writeVector(Transform& t, Animations::TransformProperty property, const glm::vec3& v) {
    switch (property) {
        case Animations::TransformProperty::Position:
            t.setPosition(v);
            break;
        case Animations::TransformProperty::LocalPosition:
            t.setLocalPosition(v);
            break;
        case Animations::TransformProperty::LocalEuler:
            t.setLocalEulerAngles(v);
            break;
        case Animations::TransformProperty::Scale:
            t.setLocalScale(v);
            break;
        case Animations::TransformProperty::Rotation:
        case Animations::TransformProperty::LocalRotation:
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Adding and settings

Animations::Animations() {
    // Growing past the reserved room moves the slots. Code that may add animations, such as a
    // setter or a completion action, therefore invalidates any Slot pointer held across it.
    slots_.reserve(256);
    free_.reserve(256);
}

Animations& Animations::of(Engine& engine) {
    return engine.ownedSystem<Animations>();
}

AnimationHandle Animations::add(Definition def) {
    auto* target = dynamic_cast<Component*>(Object::resolve(targetId(def.record)));
    if (!target) throw std::logic_error("[Animations::add] The target has been destroyed");
    // An inactive object yields an empty handle rather than an exception. The setters and stop()
    // ignore such a handle, so a caller can go on configuring it without a check.
    if (!target->sceneObject().activeInHierarchy()) {
        Log::error("[Animations::add] Cannot animate '{0}': the object is inactive", target->name());
        return {};
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    // The generation must outlive the reset on the next line: it is what tells this animation from
    // earlier ones that used the same slot.
    uint32_t generation = slot.generation;
    slot = Slot{};
    slot.generation = generation;
    slot.def = std::move(def);
    slot.target = target->id();
    slot.used = true;
    // tick() skips animations created in the current frame, so the first step comes one frame
    // later at the earliest.
    slot.createdFrame = Engine::current().clock().frameCount;
    ++running_;
    // release() takes both counts back, so each slot put in use has to be freed through it.
    // stopAll(object) relies on the component's count to skip its search.
    ++target->animationCount_;
    return AnimationHandle{index, generation};
}

Animations::Slot* Animations::find(AnimationHandle handle) {
    // Returns nullptr for an empty handle, an index outside the pool, a free slot, or a slot since
    // given to another animation. The pointer holds only until the pool grows.
    if (!handle || handle.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.index];
    return slot.used && slot.generation == handle.generation ? &slot : nullptr;
}

const Animations::Slot* Animations::find(AnimationHandle handle) const {
    return const_cast<Animations*>(this)->find(handle);
}

// Like the other setters, does nothing when the handle is empty or its animation has ended.
void Animations::setEase(AnimationHandle handle, Ease ease) {
    if (Slot* s = find(handle)) s->ease = ease;
}
void Animations::setDelay(AnimationHandle handle, float seconds) {
    if (Slot* s = find(handle)) s->delay = std::max(0.0f, seconds);
}
void Animations::setLoops(AnimationHandle handle, int count, LoopType type) {
    // The count is the total number of runs, with -1 for endless. It is checked before the lookup,
    // so a bad count throws even for an ended animation.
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
        // Marks the start value as given, so begin() does not replace it with the target's current
        // one.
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

// ---------------------------------------------------------------------------------------------------------
// Start values

void Animations::begin(Slot& slot) {
    // Runs once, just before the first write and after any delay, so an animation without a given
    // start value sets out from where its target is at that moment. Later runs reuse the same
    // value. The handles are dereferenced here without a check: callers must have found the target
    // alive.
    slot.started = true;
    Definition& d = slot.def;
    if (d.hasFrom) return;
    d.hasFrom = true;
    std::visit(Overloaded{[&](const TransformRecord& r) {
                              const Transform& t = *r.target;
                              if (r.property == TransformProperty::Rotation)
                                  d.fromRotation = t.rotation();
                              else if (r.property == TransformProperty::LocalRotation)
                                  d.fromRotation = t.localRotation();
                              else if (r.axis == kAllAxes)
                                  d.from = glm::vec4(readVector(t, r.property), 0.0f);
                              else
                                  d.from.x = readVector(t, r.property)[r.axis];
                          },
                          [&](const AnchoredPositionRecord& r) {
                              const glm::vec2 p = r.target->anchoredPosition();
                              if (r.axis == kAllAxes)
                                  d.from = glm::vec4(p, 0.0f, 0.0f);
                              else
                                  d.from.x = p[r.axis];
                          },
                          [&](const GroupAlphaRecord& r) { d.from.x = r.target->alpha(); },
                          [&](const GraphicAlphaRecord& r) { d.from.x = r.target->color().a; },
                          [](const ValueRecord&) {},  // values always carry their start value
                          [](const CallRecord&) {}},
               d.record);
}

// ---------------------------------------------------------------------------------------------------------
// Writes

bool Animations::apply(Slot& slot, float progress, Component& target) {
    Definition& d = slot.def;
    // A reversed run reads the same curve backwards: progress 0.25 is evaluated at 0.75, and
    // progress 1 gives the curve's start.
    const float e = evaluate(slot.ease, slot.reverse ? 1.0f - progress : progress);
    // From 2 to 10 with e = 0.25 gives 4. Animations of a single axis, and of alpha, keep their
    // number in x.
    const glm::vec4 v = d.from + (d.to - d.from) * e;
    // `target` is the record's own target, resolved by the caller: cast, not looked up again.
    return guardedCall(target, "animation", [&] {
        std::visit(
            Overloaded{[&](const TransformRecord& r) {
                           auto& t = static_cast<Transform&>(target);
                           if (r.property == TransformProperty::Rotation) {
                               t.setRotation(glm::slerp(d.fromRotation, d.toRotation, e));
                           } else if (r.property == TransformProperty::LocalRotation) {
                               t.setLocalRotation(glm::slerp(d.fromRotation, d.toRotation, e));
                           } else if (r.axis == kAllAxes) {
                               writeVector(t, r.property, glm::vec3(v));
                           } else {
                               // Only one axis is replaced and the others are read afresh at each
                               // write, so separate animations can drive x and y of the same
                               // object.
                               glm::vec3 current = readVector(t, r.property);
                               current[r.axis] = v.x;
                               writeVector(t, r.property, current);
                           }
                       },
                       [&](const AnchoredPositionRecord& r) {
                           auto& rect = static_cast<RectTransform&>(target);
                           glm::vec2 p = rect.anchoredPosition();
                           if (r.axis == kAllAxes)
                               p = glm::vec2(v);
                           else
                               p[r.axis] = v.x;
                           rect.setAnchoredPosition(p);
                       },
                       [&](const GroupAlphaRecord&) { static_cast<CanvasGroup&>(target).setAlpha(v.x); },
                       [&](const GraphicAlphaRecord&) { static_cast<Graphic&>(target).setAlpha(v.x); },
                       [&](const ValueRecord& r) {
                           // The setter may add animations and move the pool, so nothing after it
                           // may use slot or d; the callers look the slot up again.
                           if (r.setter) r.setter(v);
                       },
                       [](const CallRecord&) {}},
            d.record);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Stopping

void Animations::release(uint32_t index, bool complete) {
    Slot& slot = slots_[index];
    std::function<void()> action;
    // Still counted by a target that is queued for destruction (it keeps its memory until the flush).
    if (auto* counted = static_cast<Component*>(Object::resolve(slot.target))) --counted->animationCount_;
    Component* target = complete ? liveTarget(slot.target) : nullptr;
    // The action is taken out before the slot is cleared, and only for a completed animation whose
    // target is still alive. Otherwise it is dropped unrun.
    if (target) action = std::move(slot.onComplete);
    uint32_t generation = slot.generation + 1;
    // Raising the generation makes old handles stale. When it wraps from 4294967295 to 0 it goes
    // on to 1, because 0 marks an empty handle.
    if (generation == 0) generation = 1;
    slot = Slot{};
    slot.generation = generation;
    free_.push_back(index);
    --running_;
    // Runs last, once the slot is free and the counts are right: the action may add an animation
    // that takes this same slot, and the finished handle already reads as not running.
    if (action) guardedCall(*target, "onComplete", action);
}

void Animations::stop(AnimationHandle handle, bool complete) {
    Slot* slot = find(handle);
    if (!slot) return;
    // A delayed call has no value to write, so stopping it with complete set goes straight to
    // release(), which runs its action.
    Component* target = complete && !isCall(slot->def) ? liveTarget(slot->target) : nullptr;
    if (target) {
        if (!slot->started) begin(*slot);
        // Completing jumps to the end of the current run, not of the remaining ones: a ping-pong
        // from 0 to 10 stopped on its way back ends at 0. With Restart the end value is written
        // whatever direction was left in the slot.
        slot->reverse = slot->loopType == LoopType::PingPong && slot->reverse;
        const bool ok = apply(*slot, 1.0f, *target);
        // The write can run a setter that stops this animation or moves the pool, so the old
        // pointer is not used again.
        slot = find(handle);
        if (!slot) return;
        // A failed write still frees the slot, but without running onComplete.
        complete = ok;
    }
    release(handle.index, complete);
}

template <typename Match>
int Animations::stopWhere(Match match, bool complete) {
    if (running_ == 0) return 0;
    int stopped = 0;
    // Slots appended by completion actions during the loop are not visited. A new animation placed
    // in a free slot further along still is, and is stopped too if it matches.
    const size_t count = slots_.size();
    for (uint32_t i = 0; i < count; ++i) {
        const Slot& s = slots_[i];
        if (!s.used || !match(s.target)) continue;
        stop(AnimationHandle{i, s.generation}, complete);
        ++stopped;
    }
    return stopped;
}

int Animations::stopAll(ObjectId target, bool complete) {
    return stopWhere([target](ObjectId id) { return id == target; }, complete);
}

int Animations::stopEverything(bool complete) {
    return stopWhere([](ObjectId) { return true; }, complete);
}

int Animations::stopAll(const SceneObject& object, bool complete) {
    bool any = false;
    // A cheap test on the object's own components avoids scanning the whole pool for objects that
    // have no animation.
    for (const auto& c : object.components()) any = any || c->animationCount_ > 0;
    if (!any) return 0;
    return stopWhere(
        [&object](ObjectId id) {
            auto* c = static_cast<Component*>(Object::resolve(id));
            return c && &c->sceneObject() == &object;
        },
        complete);
}

// ---------------------------------------------------------------------------------------------------------
// The frame tick

void Animations::tick() {
    const Clock& clock = Engine::current().clock();
    // Slots appended during the tick lie beyond this count, and animations placed in reused slots
    // are skipped by their creation frame, so nothing added now advances before the next frame.
    const size_t count = slots_.size();
    for (uint32_t i = 0; i < count; ++i) {
        Slot* s = &slots_[i];
        if (!s->used || s->createdFrame >= clock.frameCount) continue;
        Component* target = liveTarget(s->target);
        // A destroyed target, or one queued for destruction, ends its animation without
        // onComplete.
        if (!target) {
            release(i, false);
            continue;
        }
        float dt = s->realtime ? clock.unscaledDeltaTime : clock.deltaTime;
        if (s->delay > 0.0f) {
            s->delay -= dt;
            if (s->delay > 0.0f) continue;
            // The part of the frame past the delay counts towards the animation: with 0.1 s of
            // delay left and a frame of 0.25 s, it advances by 0.15 s.
            dt = -s->delay;
            s->delay = 0.0f;
        }
        if (!s->started) begin(*s);
        // A call's action is its onComplete, so releasing it as complete is what runs it. It fires
        // once, whatever run count was set.
        if (isCall(s->def)) {
            release(i, true);
            continue;
        }
        s->elapsed += dt;
        const float duration = s->def.duration;
        // A duration of zero counts as finished at the first step, which also avoids the division.
        const float t = duration > 0.0f ? std::min(s->elapsed / duration, 1.0f) : 1.0f;
        const uint32_t generation = s->generation;
        const bool ok = apply(*s, t, *target);
        s = &slots_[i];  // a setter may have added animations and moved the pool
        // The setter may have stopped this animation, and the slot may already hold another one;
        // the generation shows both cases.
        if (!s->used || s->generation != generation) continue;
        if (!ok) {
            release(i, false);
            continue;
        }
        if (t < 1.0f) continue;
        // A count of 3 goes to 2 and then 1 as runs finish, and the third run falls through to the
        // release below. The endless -1 is never lowered.
        if (s->runsLeft == -1 || s->runsLeft > 1) {
            // The next run starts at once and takes the time left over from this frame.
            if (s->runsLeft > 0) --s->runsLeft;
            // With a duration of 0.5 s and 0.6 s elapsed, 0.1 s carries over and the next run is
            // written at progress 0.2 in this same frame.
            s->elapsed = duration > 0.0f ? std::fmod(s->elapsed - duration, duration) : 0.0f;
            if (s->loopType == LoopType::PingPong) s->reverse = !s->reverse;
            // With no time left over, the end value just written stands for this frame. The test
            // also keeps a zero duration out of the division below. The target is resolved again
            // because the first write may have destroyed it.
            target = s->elapsed > 0.0f ? liveTarget(s->target) : nullptr;
            if (target && !apply(*s, s->elapsed / duration, *target)) {
                s = &slots_[i];
                // Checked again after the second write, so that a slot its setter has already
                // freed or passed on is not released twice.
                if (s->used && s->generation == generation) release(i, false);
            }
            continue;
        }
        release(i, true);
    }
}

}  // namespace platform
