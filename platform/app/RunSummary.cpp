/*
 * Turns the collected figures into one line of JSON and replaces the target file with it, logging
 * a failure instead of throwing it on.
 */
#include "platform/app/RunSummary.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

// Milliseconds and megabytes to three decimals: finer digits are noise.
double rounded(double value) {
    // 1.23456 becomes 1234.56, rounds to 1235 and returns as 1.235.
    return std::round(value * 1000.0) / 1000.0;
}

}  // namespace

std::string RunSummary::toJson() const {
    // The ordered type keeps members in insertion order; plain json would sort them by name.
    nlohmann::ordered_json out;
    out["frames"] = frames;
    out["levels"] = nlohmann::ordered_json::array();
    out["frame_ms"] = {
        {"median", rounded(frameMs.median)}, {"p99", rounded(frameMs.p99)}, {"max", rounded(frameMs.max)}};
    // A default-built JSON value is null, which stands for no presented frame.
    out["startup_ms"] = startupMs ? nlohmann::ordered_json(rounded(*startupMs)) : nlohmann::ordered_json();
    out["peak_rss_mb"] = rounded(peakRssMb);
    out["log"] = {{"errors", errors}, {"warnings", warnings}};
    return out.dump() + "\n";
}

bool RunSummary::write(const std::string& path) const {
    std::string error;
    if (AtomicFile::replace(path, toJson(), &error)) return true;
    Log::error("[RunSummary::write] Could not write the summary: {0}", error);
    return false;
}

}  // namespace platform
