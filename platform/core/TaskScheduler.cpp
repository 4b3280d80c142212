/*
 * Drives coroutines from a list of entries, one for each started task. Starting a task adds an
 * entry and runs it to its first wait; each tick then advances the entries that were present when
 * it began. Nested tasks have no entry: they hang off their parent's promise as a chain that is
 * walked from the root. A task may start or stop tasks while it runs, so stopping a running one
 * only sets a flag, and finished entries stay as holes with id 0 until the outermost tick compacts
 * the list.
 */
#include "platform/core/TaskScheduler.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// Tells whether a wait is over. A task that has not begun has no wait and is ready at once;
// otherwise a later frame must have come, which is all that NextFrame asks for.
bool ready(Task::promise_type& p) {
    if (p.wait == Task::WaitKind::None) return true;
    const Clock& clock = Engine::current().clock();
    if (clock.frameCount <= p.suspendedFrame) return false;
    switch (p.wait) {
        case Task::WaitKind::GameTime:
            // The tolerance absorbs rounding in the summed clock: a wait until 0.5 ends at
            // 0.4999999999 instead of one frame later.
            return clock.time + 1e-9 >= p.until;
        case Task::WaitKind::RealTime:
            return clock.realTime + 1e-9 >= p.until;
        case Task::WaitKind::Condition:
            return p.condition->met();
        default:
            return true;
    }
}

}  // namespace

TaskScheduler::TaskScheduler() {
    entries_.reserve(256);
}

TaskScheduler::~TaskScheduler() {
    for (Entry& e : entries_)
        if (e.root) e.root.destroy();
}

TaskHandle TaskScheduler::start(ObjectId owner, Task task) {
    auto* component = dynamic_cast<Component*>(Object::resolve(owner));
    if (!component) throw std::logic_error("[TaskScheduler::start] The owner component has been destroyed");
    return start(*component, std::move(task));
}

TaskHandle TaskScheduler::start(Component& owner, Task task) {
    // A component inside its own onDestroy still has its id, but nothing would ever stop the task again.
    if (!owner.id() || owner.destroyed_)
        throw std::logic_error("[TaskScheduler::start] The owner component has been destroyed");
    if (!owner.sceneObject().activeInHierarchy()) {
        Log::error("[TaskScheduler::start] Cannot start a task on '{0}': the object is inactive",
                   owner.name());
        return {};
    }
    Task::Handle root = task.release();
    if (!root) throw std::logic_error("[TaskScheduler::start] The task is empty");
    owner.taskStarted_ = true;
    size_t index = entries_.size();
    uint64_t id = nextId_++;
    // The entry is marked running before the first resume, so a task that stops itself or its
    // owner's tasks is only flagged, not destroyed while its code executes.
    entries_.push_back(Entry{id, owner.id(), root, true, false});
    bool done = advance(root);
    // The task may have started others and made the vector reallocate, so the entry is looked up
    // again by index.
    Entry& entry = entries_[index];
    entry.running = false;
    if (done || entry.stopped) finish(entry);
    return TaskHandle{id};
}

bool TaskScheduler::advance(Task::Handle handle) {
    auto& p = handle.promise();
    if (p.child) {
        // Only the innermost task of the chain is waiting, so it is asked first. When it ends, its
        // parent resumes in the same frame, and the parent's await_resume rethrows an exception
        // the child left.
        if (!advance(p.child)) return false;
        p.child = {};
    } else if (!ready(p)) {
        return false;
    }
    for (;;) {
        p.wait = Task::WaitKind::None;
        handle.resume();
        if (handle.done()) return true;
        // Suspended without a child means a plain wait, already recorded on the promise.
        if (!p.child) return false;
        // A nested task was just awaited: it runs to its first wait in the same frame.
        if (!advance(p.child)) return false;
        p.child = {};
    }
}

void TaskScheduler::finish(Entry& entry) {
    // Out of memory is not one task's fault: it goes on up once the task is cleared, and ends the run.
    std::exception_ptr outOfMemory;
    if (entry.root) {
        if (entry.root.done() && entry.root.promise().exception) {
            try {
                std::rethrow_exception(entry.root.promise().exception);
            } catch (const std::bad_alloc&) {
                outOfMemory = std::current_exception();
            } catch (const std::exception& e) {
                Object* owner = Object::resolve(entry.owner);
                Log::error("[TaskScheduler::tick] A task of '{0}' threw: {1}", owner ? owner->name() : "?",
                           e.what());
            } catch (...) {
                Log::error("[TaskScheduler::tick] A task threw a non-standard exception");
            }
        }
        // Destroying the root also destroys its nested tasks, because the awaited Task objects
        // live in the frames of their parents.
        entry.root.destroy();
    }
    entry.root = {};
    entry.id = 0;
    entry.stopped = true;
    holes_ = true;
    if (outOfMemory) std::rethrow_exception(outOfMemory);
}

void TaskScheduler::stop(TaskHandle handle) {
    if (!handle) return;
    for (Entry& e : entries_) {
        if (e.id != handle.id) continue;
        if (e.running)
            e.stopped = true;
        else
            finish(e);
        return;
    }
}

void TaskScheduler::stopOwnedBy(ObjectId owner) {
    for (Entry& e : entries_) {
        if (e.id == 0 || e.owner != owner) continue;
        if (e.running)
            e.stopped = true;
        else
            finish(e);
    }
}

bool TaskScheduler::isRunning(TaskHandle handle) const {
    if (!handle) return false;
    for (const Entry& e : entries_)
        if (e.id == handle.id) return !e.stopped;
    return false;
}

size_t TaskScheduler::runningCount() const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.id != 0 && !e.stopped) ++n;
    return n;
}

void TaskScheduler::tick() {
    ++ticking_;
    // Tasks started during this loop land beyond count; they have already run to their first wait
    // and get their next turn in the next tick.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].id == 0 || entries_[i].stopped) continue;
        entries_[i].running = true;
        bool done = advance(entries_[i].root);
        Entry& entry = entries_[i];
        entry.running = false;
        if (done || entry.stopped) finish(entry);
    }
    --ticking_;
    // Compacting moves entries, which would upset the indexes of an outer tick still in its loop.
    if (ticking_ == 0) compact();
}

void TaskScheduler::compact() {
    if (!holes_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    holes_ = false;
}

}  // namespace platform
