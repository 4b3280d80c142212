/*
 * Polls from a coroutine on the owner and runs the callback once enough game time has passed since
 * a stored timestamp. Activation starts the coroutine and deactivation stops it through its
 * handle; the destructor deactivates too, because the coroutine uses this object's members.
 */
#include "framework/core/TaskRepeater.h"

#include "platform/core/Time.h"

namespace Morv {

TaskRepeater::TaskRepeater(platform::Component& owner, float interval, std::function<void()> task)
    : _owner(&owner), _interval(interval), _task(std::move(task)) {
    _currentTime = platform::Time::time();
}

TaskRepeater::~TaskRepeater() {
    deactivate();
}

void TaskRepeater::activate() {
    if (_isActive) return;
    _isActive = true;
    if (platform::Component* owner = _owner.get()) _updateTask = owner->startTask(C_Repeat());
}

void TaskRepeater::deactivate() {
    if (!_isActive) return;
    _isActive = false;
    if (_updateTask) {
        if (platform::Component* owner = _owner.get()) owner->stopTask(_updateTask);
        _updateTask = {};
    }
}

platform::Task TaskRepeater::C_Repeat() {
    while (true) {
        // A due run waits for the next wake-up, so an interval of 0.5 gives runs about 0.6 s
        // apart.
        if (!_isBusy && platform::Time::time() - _currentTime >= _interval) {
            _isBusy = true;
            // The destructor clears the flag even when the callback throws.
            struct ClearBusy {
                bool& busy;
                ~ClearBusy() { busy = false; }
            } clearBusy{_isBusy};
            _task();
            _currentTime = platform::Time::time();
        }
        co_await platform::seconds(updateFrequency);
    }
}

}  // namespace Morv
