#pragma once
// TaskInterval: a rate limiter. requestTaskExecution() runs the callback only when `interval` seconds of
// game time have passed since its last run (the first request runs it once the game time is at least
// interval - 1). The owner is taken for symmetry with TaskRepeater; the limiter runs nothing on it.

#include <functional>

#include "platform/core/Component.h"

namespace Morv {

class TaskInterval {
  public:
    TaskInterval(platform::Component& owner, float interval, std::function<void()> task);

    // True when the task ran.
    bool requestTaskExecution();

  private:
    float _interval;
    std::function<void()> _task;
    float _lastTime = -1.0f;  // game time of the last run
};

}  // namespace Morv
