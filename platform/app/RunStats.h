#pragma once
// RunStats: what an AppHost measured of its run, kept by the program so that it outlives the host (a
// run that ends in an exception still reports the frames it ran).

#include <optional>

#include "platform/app/FrameTimes.h"

namespace platform {

struct RunStats {
    int frames = 0;  // frames stepped
    FrameTimes frameTimes;
    // Milliseconds from process start to the first presented frame; empty until one was presented.
    std::optional<double> startupMs;
};

}  // namespace platform
