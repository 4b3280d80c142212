/*
 * Runs a callback on request, provided enough game time has passed since the last run.
 */
#include "framework/core/TaskInterval.h"

#include "platform/core/Time.h"

namespace Morv {

TaskInterval::TaskInterval(platform::Component& /*owner*/, float interval, std::function<void()> task)
    : _interval(interval), _task(std::move(task)) {}

bool TaskInterval::requestTaskExecution() {
    if (platform::Time::time() - _lastTime < _interval) return false;
    _task();
    // Stored after the callback, so a callback that throws does not use up the interval.
    _lastTime = platform::Time::time();
    return true;
}

}  // namespace Morv
