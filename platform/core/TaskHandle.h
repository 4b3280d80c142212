#pragma once

#include <cstdint>

namespace platform {

// Names one started task. Zero is empty; ids are never reused.
struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

}  // namespace platform
