/*
 * Stores on a suspending coroutine's promise what it waits for and since which frame; nothing is
 * resumed here, since TaskScheduler reads these fields to decide when to go on.
 */
#include "platform/core/Task.h"

#include "platform/core/Engine.h"

namespace platform {

void Task::await_suspend(Handle parent) noexcept {
    parent.promise().child = handle_;
}

void WaitAwaiter::await_suspend(Task::Handle handle) const noexcept {
    const Clock& clock = Engine::current().clock();
    auto& promise = handle.promise();
    promise.wait = kind;
    promise.suspendedFrame = clock.frameCount;
    double now = kind == Task::WaitKind::RealTime ? clock.realTime : clock.time;
    // At clock 2.0, a wait of 0.5 seconds stores 2.5.
    promise.until = now + seconds;
}

void suspendCondition(Task::Handle handle) noexcept {
    auto& promise = handle.promise();
    promise.wait = Task::WaitKind::Condition;
    promise.suspendedFrame = Engine::current().clock().frameCount;
}

}  // namespace platform
