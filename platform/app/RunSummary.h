#pragma once
// RunSummary: the JSON report of a run that --summary FILE writes:
//
//   {"frames": n, "levels": [], "frame_ms": {"median": x, "p99": y, "max": z}, "startup_ms": s,
//    "peak_rss_mb": m, "log": {"errors": e, "warnings": w}}
//
// frame_ms are the measured times of the frames (see FrameTimes); startup_ms runs from process start to
// the first presented frame and is null when no frame was presented. "levels" lists level results once
// the game plays levels; this build has none.

#include <optional>
#include <string>

#include "platform/app/FrameTimes.h"

namespace platform {

struct RunSummary {
    int frames = 0;
    FrameTimeSummary frameMs;
    std::optional<double> startupMs;
    double peakRssMb = 0.0;
    int errors = 0;    // error log lines of the run
    int warnings = 0;  // warning log lines of the run

    std::string toJson() const;
    // Replaces `path` whole; false, with an error naming the path, when it cannot be written.
    bool write(const std::string& path) const;
};

}  // namespace platform
