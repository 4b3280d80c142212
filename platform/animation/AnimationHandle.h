#pragma once

#include <cstdint>

namespace platform {

// Names one property animation or delayed call: a slot index and its generation. Zero is empty.
struct AnimationHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const AnimationHandle&) const = default;
};

enum class LoopType {
    Restart,   // each run starts again from the start value
    PingPong,  // runs alternate: start to end, then end to start
};

}  // namespace platform
