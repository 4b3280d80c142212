/*
 * Gathers a run's figures and writes them out as one line of JSON. The level results and paused
 * frames build up while the run plays; finish() then copies in the frame statistics, device and
 * log counts. toJson() reads only what is stored, so finish() has to come before write() for those
 * figures to be in the file. Parts that were not recorded, such as presses, view or sounds, are
 * left out.
 */
#include "app/RunSummary.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/app/ProcessStats.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace app {

using platform::Log;

namespace {

// Milliseconds and megabytes to three decimals: finer digits are noise.
double rounded(double value) {
    // For example, 16.66667 becomes 16666.67, rounds to 16667 and comes back as 16.667.
    return std::round(value * 1000.0) / 1000.0;
}

const char* resultName(LevelOutcome outcome) {
    return outcome == LevelOutcome::Completed ? "completed" : "failed";
}

}  // namespace

void RunSummary::finish(const platform::RunStats& stats) {
    frames = stats.frames;
    frameMs = stats.frameTimes.summarize();
    startupMs = stats.startupMs;
    render = stats.render;
    peakRssMb = platform::ProcessStats::peakResidentMegabytes();
    device = platform::DeviceInfo::current();
    targetFps = platform::Application::targetFrameRate();
    quality = stats.quality;
    samples = stats.samples;
    // The log counts are taken at this moment: anything logged later, an error from write()
    // included, is not in the summary.
    errors = Log::errorCount();
    warnings = Log::warningCount();
}

std::string RunSummary::toJson() const {
    // ordered_json keeps keys in the order they are added, so the order of the statements below is
    // the order in the file.
    nlohmann::ordered_json out;
    out["frames"] = frames;
    // Set up as an array at once, so that a run without results writes [] and not null.
    out["levels"] = nlohmann::ordered_json::array();
    for (const LevelResult& level : levels) {
        out["levels"].push_back({{"number", level.number},
                                 {"index", level.index},
                                 {"result", resultName(level.result)},
                                 {"nodes", level.nodes},
                                 {"multiplier", level.multiplier},
                                 {"score", level.score},
                                 {"stars", level.stars},
                                 {"frames", level.frames}});
        if (!level.killedBy.empty()) out["levels"].back()["killed_by"] = level.killedBy;
    }
    out["paused_frames"] = pausedFrames;
    out["frame_ms"] = {
        {"median", rounded(frameMs.median)}, {"p99", rounded(frameMs.p99)}, {"max", rounded(frameMs.max)}};
    // An unmeasured startup keeps its key with the value null, unlike the optional parts further
    // down, whose keys are absent.
    out["startup_ms"] = startupMs ? nlohmann::ordered_json(rounded(*startupMs)) : nlohmann::ordered_json();
    out["peak_rss_mb"] = rounded(peakRssMb);
    // This local hides the member of the same name: the means divide by the rendered frames of the
    // render statistics, so 3000 draw calls over 120 frames give 25. With no rendered frame the
    // divisor is 1, which avoids a division by zero.
    const double frames = render.frames > 0 ? static_cast<double>(render.frames) : 1.0;
    out["render"] = {
        {"fps", rounded(render.framesPerSecond())},
        {"draw_calls", {{"mean", rounded(render.drawCalls / frames)}, {"max", render.mostDrawCalls}}},
        {"triangles", {{"mean", rounded(render.triangles / frames)}, {"max", render.mostTriangles}}}};
    if (render.resolutionScale > 0.0f) out["render"]["resolution_scale"] = rounded(render.resolutionScale);
    if (presses)
        out["presses"] = {{"next", presses->next}, {"retry", presses->retry}, {"reset", presses->reset}};
    if (view)
        out["view"] = {{"frames", view->frames},
                       {"hidden_runner", view->hiddenRunner},
                       {"unfaded_props", view->unfadedProps},
                       {"runner_under_ui", view->runnerUnderUi},
                       {"buttons_off_screen", view->buttonsOffScreen},
                       {"texts_overflowing", view->textsOverflowing}};
    if (!sounds.empty()) {
        out["sounds"] = nlohmann::ordered_json::object();
        for (const auto& [name, count] : sounds) out["sounds"][name] = count;
    }
    // target_fps sits inside the device part, so it is written only when there is a device.
    if (device)
        out["device"] = {{"platform", device->platform},
                         {"model", device->model},
                         {"name", device->name},
                         {"cpu_count", device->cpuCount},
                         {"cache_line_bytes", device->cacheLineBytes},
                         {"ram_mb", device->systemMemoryMB},
                         {"processor", device->processorType},
                         {"gl_vendor", device->graphicsVendor},
                         {"gl_renderer", device->graphicsRenderer},
                         {"gl_version", device->graphicsVersion},
                         {"max_texture_size", device->maxTextureSize},
                         {"target_fps", targetFps}};
    out["quality"] = platform::renderQualityName(quality);
    out["msaa_samples"] = samples;
    out["log"] = {{"errors", errors}, {"warnings", warnings}};
    // dump() without an indent puts everything on one line, and the newline ends it.
    return out.dump() + "\n";
}

// The whole text is built before replace() is called with it. A failure is both logged and
// returned as false, so the caller can act on it without logging the reason again.
bool RunSummary::write(const std::string& path) const {
    const platform::FileResult<> written = platform::AtomicFile::replace(path, toJson());
    if (written) return true;
    Log::error("[RunSummary::write] Could not write the summary: {0}", written.error);
    return false;
}

}  // namespace app
