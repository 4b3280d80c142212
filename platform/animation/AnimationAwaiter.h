#pragma once
// AnimationAwaiter: co_await on an animation handle (or on the builder Tween returns) in a frame task
// (Task.h) waits until the animation has ended, completed or stopped, or its target has gone. An empty
// handle waits one frame. Asked once per frame in the task phase, like any condition wait.

#include "platform/animation/AnimationHandle.h"
#include "platform/core/Task.h"

namespace platform {

struct AnimationAwaiter final : TaskCondition {
    explicit AnimationAwaiter(AnimationHandle a) : animation(a) {}
    AnimationHandle animation;
    bool met() override;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) noexcept {
        handle.promise().condition = this;
        suspendCondition(handle);
    }
    void await_resume() const noexcept {}
};
inline AnimationAwaiter operator co_await(AnimationHandle animation) {
    return AnimationAwaiter(animation);
}

}  // namespace platform
