#pragma once
// TimebasedData: the player values that timed-job conditions test. Game code keeps it current.

#include <cstdint>

namespace Morv {

struct TimebasedData {
    int32_t level = 0;            // the player's current level
    int64_t initialPlayTime = 0;  // start of play, seconds since 1970-01-01 UTC
};

}  // namespace Morv
