#pragma once
// TaskRepeater: runs a callback again and again, at least `Frequency` seconds of game time apart, from a
// frame task on its owner component that wakes every updateFrequency (0.2 s). Off after construction.
//
// The interval counts from construction, not from activation: activated later than one interval after
// construction, the first run comes at once. The frame task lives on the owner and stops with it; the
// repeater stops it when deactivated or destroyed. The repeater must stay where it is while active (the
// task refers to it), so it can be neither copied nor moved.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/TaskHandle.h"

namespace Morv {

class TaskRepeater {
  public:
    // Seconds between two wake-ups of the frame task.
    static constexpr float updateFrequency = 0.2f;

    TaskRepeater(platform::Component& owner, float interval, std::function<void()> task);
    ~TaskRepeater();
    TaskRepeater(const TaskRepeater&) = delete;
    TaskRepeater& operator=(const TaskRepeater&) = delete;

    void activate();
    void deactivate();
    bool isActive() const { return _isActive; }

    // Minimum seconds of game time from one run to the next.
    float Frequency() const { return _interval; }
    void setFrequency(float seconds) { _interval = seconds; }

  private:
    platform::Task C_Repeat();

    platform::Ref<platform::Component> _owner;
    float _currentTime = -1.0f;  // game time of the last run (construction time before the first)
    float _interval;
    std::function<void()> _task;
    bool _isBusy = false;
    bool _isActive = false;
    platform::TaskHandle _updateTask;
};

}  // namespace Morv
