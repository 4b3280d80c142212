#pragma once
// Task: a frame task, written as a C++20 coroutine and started on a component.
//
//   Task C_Blink() {
//       while (true) {
//           co_await seconds(0.5f);        // game time: stands still at time scale 0
//           co_await realtimeSeconds(1);   // real time: ignores the time scale
//           co_await nextFrame();
//           co_await C_Other();            // a nested task; resumes this one when it ends
//           co_await waitUntil([&] { return ready; });   // checked once per frame in the task phase
//           co_await Tween::scale(t, glm::vec3(2), 0.3f);  // until the animation has ended or stopped
//                                                          // (AnimationAwaiter.h, which Tween.h includes)
//       }
//   }
//   TaskHandle h = startTask(C_Blink());
//
// A started task runs at once up to its first co_await, then is resumed in the task phase of later frames.
// Every wait lasts at least until the next frame, even when its condition already holds. A condition that
// throws ends the task as if the task itself had thrown (logged, the frame goes on). A task stops when it
// returns, when stopped by handle, or when its component's object is deactivated or its component destroyed;
// stopping destroys its locals.

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

// What a Condition wait asks once per frame: the awaiter itself, which lives in the waiting task's frame.
struct TaskCondition {
    virtual bool met() = 0;

  protected:
    ~TaskCondition() = default;
};

class Task {
  public:
    enum class WaitKind { None, NextFrame, GameTime, RealTime, Condition };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        union {
            double until = 0.0;        // GameTime, RealTime: seconds on the clock of `wait`
            TaskCondition* condition;  // Condition: asked once per frame while the task waits
        };
        long suspendedFrame = 0;  // frame in which the wait began
        std::coroutine_handle<promise_type> child;
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Gives the coroutine to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

    // co_await on a task runs it as a nested task. The Task object keeps owning the coroutine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

  private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct WaitAwaiter {
    Task::WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
    return {Task::WaitKind::NextFrame, 0.0};
}
// Waits `seconds` of game time (Time::time), so it stands still while the time scale is 0.
inline WaitAwaiter seconds(double seconds) {
    return {Task::WaitKind::GameTime, seconds};
}
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter realtimeSeconds(double seconds) {
    return {Task::WaitKind::RealTime, seconds};
}

// Marks `handle` as waiting on its condition from this frame.
void suspendCondition(Task::Handle handle) noexcept;

// Waits until `predicate()` is true, asked once per frame in the task phase from the next frame on. The
// predicate lives in the awaiting task's frame; one that throws ends the task with that exception.
template <typename Predicate>
struct ConditionAwaiter final : TaskCondition {
    explicit ConditionAwaiter(Predicate p) : predicate(std::move(p)) {}
    Predicate predicate;
    std::exception_ptr failure;

    bool met() override {
        try {
            return static_cast<bool>(predicate());
        } catch (...) {
            failure = std::current_exception();
            return true;
        }
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) noexcept {
        handle.promise().condition = this;
        suspendCondition(handle);
    }
    void await_resume() const {
        if (failure) std::rethrow_exception(failure);
    }
};

template <typename Predicate>
ConditionAwaiter<std::decay_t<Predicate>> waitUntil(Predicate&& predicate) {
    return ConditionAwaiter<std::decay_t<Predicate>>(std::forward<Predicate>(predicate));
}

}  // namespace platform
