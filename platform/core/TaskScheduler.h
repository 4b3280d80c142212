#pragma once
// TaskScheduler: runs the frame tasks of every component (see Task.h). Owned by the Engine and ticked
// once per frame after update. Entries are kept in a reused vector, so steady frames allocate nothing.

#include <vector>

#include "platform/core/ObjectId.h"
#include "platform/core/Task.h"
#include "platform/core/TaskHandle.h"

namespace platform {

class Component;

class TaskScheduler {
  public:
    TaskScheduler();
    ~TaskScheduler();

    // Starts `task` on `owner` and runs it to its first wait. Throws std::logic_error when the owner has been
    // destroyed or is being destroyed (from its onDestroy); logs an error and starts nothing when the owner's
    // object is inactive.
    TaskHandle start(Component& owner, Task task);
    TaskHandle start(ObjectId owner, Task task);
    // Stopping an unknown or finished task is harmless.
    void stop(TaskHandle handle);
    void stopOwnedBy(ObjectId owner);
    bool isRunning(TaskHandle handle) const;
    size_t runningCount() const;

    void tick();

  private:
    struct Entry {
        uint64_t id = 0;
        ObjectId owner;
        Task::Handle root;
        bool running = false;  // inside resume: a stop request is carried out when it returns
        bool stopped = false;
    };

    // Advances the task chain of `handle`; returns true when it has finished.
    bool advance(Task::Handle handle);
    void finish(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int ticking_ = 0;
    bool holes_ = false;
};

}  // namespace platform
