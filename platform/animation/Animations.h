#pragma once
// Animations: the engine's property animations and delayed calls, ticked once per frame after the frame
// tasks. Create them through Tween (Tween.h); this class holds and advances them.
//
// An animation moves a value from a start to an end over a duration (seconds) with an ease (default
// Ease::Linear), after an optional delay. Without an explicit start value it starts from the current value
// when its delay has passed. Loops: `count` runs in all (1 by default, -1 forever); with PingPong each leg is
// one run. It completes by applying its end value, then calling its completion action.
// It runs on game time unless set to real time. An animation created during a frame is first advanced in
// the next frame, so a zero-delay call runs one frame later.
// Animations that hold a target (a transform, or any object passed as owner) end quietly, without their
// completion action, once the target has been destroyed.
// Storage is a slot pool that grows and is reused: steady frames allocate nothing.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/animation/AnimationHandle.h"
#include "platform/animation/Ease.h"
#include "platform/core/ObjectId.h"

namespace platform {

class Animations {
  public:
    enum class Kind { Position, LocalPosition, Rotation, LocalRotation, LocalEuler, Scale, Value, Call };

    struct Definition {
        Kind kind = Kind::Value;
        ObjectId target;  // the transform, or the owner for values and calls; empty: no target
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
        glm::quat fromRotation{1, 0, 0, 0};
        glm::quat toRotation{1, 0, 0, 0};
        bool hasFrom = false;
        float duration = 0.0f;
        std::function<void(const glm::vec4&)> setter;  // Kind::Value
    };

    Animations();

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
    // Stops every animation and delayed call of `target`. Returns how many were stopped.
    int stopAll(ObjectId target, bool complete = false);
    size_t runningCount() const { return running_; }

    void tick();

  private:
    struct Slot {
        Definition def;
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
    bool targetAlive(const Slot& slot) const;
    void begin(Slot& slot);
    void apply(Slot& slot, float progress);
    // Frees the slot, then runs the completion action if asked to.
    void release(uint32_t index, bool complete);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
};

}  // namespace platform
