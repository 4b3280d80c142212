#pragma once
// Animations: the engine's property animations and delayed calls, an engine system of the engine's own
// (Animations::of), ticked once per frame after the frame tasks. Create them through Tween (Tween.h); this
// class holds and advances them.
//
// An animation moves a value from a start to an end over a duration (seconds) with an ease (default
// Ease::Linear), after an optional delay. Without an explicit start value it starts from the current value
// when its delay has passed. Loops: `count` runs in all (1 by default, -1 forever); with PingPong each leg is
// one run. It completes by applying its end value, then calling its completion action.
// It runs on game time unless set to real time. An animation created during a frame is first advanced in
// the next frame, so a zero-delay call runs one frame later.
//
// Every animation has a target component held by handle: the transform, rectangle, canvas group or graphic
// it writes, or the owner named for a value animation or a delayed call. It ends quietly, without its
// completion action, once that target is destroyed or queued for destruction.
//
// Deactivation: when an object stops being active in the hierarchy (by itself or through an ancestor), the
// animations whose target is one of its components end quietly, as its frame tasks do (Task.h), so a parked
// or hidden object never moves behind the player's back and comes back with a half-run animation. Starting an
// animation on an object that is not active in the hierarchy is refused with an error, as starting a task
// there is, and returns an empty handle (every builder call on it does nothing). Reactivating an object
// restarts neither.
//
// A setter or completion action that throws is logged as "[Engine::animation] Type on 'Name' threw: ..."
// or "[Engine::onComplete] ..." with the target's type and object name; the frame goes on (a throwing
// setter ends its animation without completion).
// A frame task may co_await an animation's handle until it ends (AnimationAwaiter.h).
// Storage is a slot pool that grows and is reused: steady frames allocate nothing.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>
#include <vector>

#include "platform/animation/AnimationHandle.h"
#include "platform/animation/Ease.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectId.h"
#include "platform/core/Ref.h"

namespace platform {

class CanvasGroup;
class Component;
class Engine;
class Graphic;
class RectTransform;
class SceneObject;
class Transform;

// What an animation writes: one typed record per kind, each holding its target by handle.
namespace animation_records {

enum class TransformProperty { Position, LocalPosition, Rotation, LocalRotation, LocalEuler, Scale };
inline constexpr int kAllAxes = -1;
struct TransformRecord {
    Ref<Transform> target;
    TransformProperty property = TransformProperty::Position;
    // 0, 1 or 2 writes that one axis of a position and leaves the others to whoever sets them.
    int axis = kAllAxes;
};
struct AnchoredPositionRecord {
    Ref<RectTransform> target;
    int axis = kAllAxes;  // 0 or 1 for one axis
};
struct GroupAlphaRecord {
    Ref<CanvasGroup> target;
};
struct GraphicAlphaRecord {
    Ref<Graphic> target;  // the colour's alpha of an image or a text
};
struct ValueRecord {
    Ref<Component> owner;
    std::function<void(const glm::vec4&)> setter;
};
struct CallRecord {
    Ref<Component> owner;
};
using Record = std::variant<TransformRecord, AnchoredPositionRecord, GroupAlphaRecord, GraphicAlphaRecord,
                            ValueRecord, CallRecord>;

}  // namespace animation_records

class Animations final : public EngineSystem {
  public:
    using TransformProperty = animation_records::TransformProperty;
    static constexpr int kAllAxes = animation_records::kAllAxes;
    using TransformRecord = animation_records::TransformRecord;
    using AnchoredPositionRecord = animation_records::AnchoredPositionRecord;
    using GroupAlphaRecord = animation_records::GroupAlphaRecord;
    using GraphicAlphaRecord = animation_records::GraphicAlphaRecord;
    using ValueRecord = animation_records::ValueRecord;
    using CallRecord = animation_records::CallRecord;
    using Record = animation_records::Record;

    struct Definition {
        Record record;
        // Vectors use x, y, z; a single axis and an alpha use x; rotations use the quaternions.
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
        glm::quat fromRotation{1, 0, 0, 0};
        glm::quat toRotation{1, 0, 0, 0};
        bool hasFrom = false;
        float duration = 0.0f;
    };

    Animations();

    // The animations of `engine`, made on first use.
    static Animations& of(Engine& engine);

    // Throws std::logic_error when the target has been destroyed (a stale reference in the caller); logs
    // an error and returns an empty handle when its object is not active in the hierarchy.
    AnimationHandle add(Definition def);

    void setEase(AnimationHandle handle, Ease ease);
    void setDelay(AnimationHandle handle, float seconds);
    void setLoops(AnimationHandle handle, int count, LoopType type);
    void setOnComplete(AnimationHandle handle, std::function<void()> action);
    void setRealtime(AnimationHandle handle, bool realtime);
    void setFrom(AnimationHandle handle, const glm::vec4& from);
    void setFromRotation(AnimationHandle handle, const glm::quat& from);

    bool isRunning(AnimationHandle handle) const;
    // With `complete`, the end value is applied and the completion action runs.
    void stop(AnimationHandle handle, bool complete = false);
    // Stops every animation whose target is `target`. Returns how many were stopped.
    int stopAll(ObjectId target, bool complete = false);
    // Stops every animation whose target is a component of `object` (its transform included).
    int stopAll(const SceneObject& object, bool complete = false);
    // Stops every animation and delayed call there is, whatever its target.
    int stopEverything(bool complete = false);
    size_t runningCount() const { return running_; }

    void tick();
    // EngineSystem: ticks after the frame tasks; a deactivated object's animations end quietly.
    void afterFrameTasks() override { tick(); }
    void objectDeactivated(SceneObject& object) override { stopAll(object); }

  private:
    struct Slot {
        Definition def;
        ObjectId target;  // the record's target, kept beside it for the per-frame check
        uint32_t generation = 1;
        bool used = false;
        bool started = false;
        bool reverse = false;
        bool realtime = false;
        Ease ease = kDefaultEase;
        float delay = 0.0f;
        float elapsed = 0.0f;
        int runsLeft = 1;  // -1: forever
        LoopType loopType = LoopType::Restart;
        long createdFrame = 0;
        std::function<void()> onComplete;
    };

    Slot* find(AnimationHandle handle);
    const Slot* find(AnimationHandle handle) const;
    template <typename Match>
    int stopWhere(Match match, bool complete);
    void begin(Slot& slot);
    // Writes the value at `progress` (0..1 of the current run) to the live `target` of the slot's record.
    // Returns false when the write threw.
    bool apply(Slot& slot, float progress, Component& target);
    // Frees the slot, then runs the completion action if asked to.
    void release(uint32_t index, bool complete);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
};

}  // namespace platform
