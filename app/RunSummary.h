#pragma once
// RunSummary: the JSON report of a run that --summary FILE writes:
//
//   {"frames": n, "levels": [{"number": 1, "index": 0, "result": "completed", "nodes": k, "multiplier": x,
//               "score": s, "stars": r, "frames": f}],
//    "paused_frames": p, "frame_ms": {"median": x, "p99": y, "max": z}, "startup_ms": s, "peak_rss_mb": m,
//    "render": {"fps": f, "draw_calls": {"mean": c, "max": C}, "triangles": {"mean": t, "max": T}},
//    "presses": {"next": n, "retry": r, "reset": z}, "sounds": {"ConePicked": p, ...}, "log": {"errors": e,
//    "warnings": w}}
//
// frame_ms are the measured times of the frames (see platform::FrameTimes); startup_ms runs from process
// start to the first presented frame and is null when no frame was presented. "levels" holds one entry
// per level result, in the order they came: the level number shown to the player, its index in the level
// list, "completed" or "failed", the stack's node count when the level ended, the multiplier its score
// tower gave, its score and stars as the player was shown them (0 and 0 for a failure), and the frames
// it took; a level failed by a runner that an obstacle killed has "killed_by", the obstacle ("Spikes02").
// "render" counts what the renderer drew per frame (all zeros on the null renderer of a headless run), and
// "fps" is how many frames were presented per second of wall time after the first one: paced by the display
// in a windowed run, as fast as the machine goes in a headless one (with --screenshot, through GL). The
// web page's "render" also has "resolution_scale", the drawing-buffer pixels per CSS pixel it ended at.
// "presses" are the autopilot's taps on the Next and Retry buttons, and on the debug panel's Reset Save
// (--autoplay=tester); it is there only with --autoplay.
// "device" is what the platform told of the device (platform::DeviceInfo): "platform", "model", "name",
// "cpu_count", "cache_line_bytes", "ram_mb", "processor", "gl_vendor", "gl_renderer", "gl_version" ("none"
// on the null renderer), "max_texture_size", and "target_fps", the frame rate the run ended with (30 on
// a device the slow-device lists name, -1 for unpaced); it is there once finish() has run.
// "view" counts what spoilt the player's view in an autopilot run (ViewCheck.h: "frames", "hidden_runner",
// "unfaded_props", "runner_under_ui", "buttons_off_screen", "texts_overflowing"); it is there only with
// --autoplay.
// "quality" is the run's render quality, "low" or "high" (--quality, else chosen by the device), and
// "msaa_samples" the multisample anti-aliasing samples per pixel the window got (0 for none and headless
// runs without a window).
// "sounds" counts the effects the game played, by kind (every kind, 0 for one never played): those the
// audio player handed to the audio manager while its sound switch was on, so muted and silent runs
// count them too; it is there for every run that played (SoundTally).
// "paused_frames" counts the frames in which a level stood paused (PlayHook); a level's "frames" leave
// them out.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/ButtonPresses.h"
#include "platform/app/FrameTimes.h"
#include "platform/app/RunStats.h"
#include "platform/device/DeviceInfo.h"

namespace app {

enum class LevelOutcome { Completed, Failed };

struct LevelResult {
    int number = 0;
    int index = 0;
    LevelOutcome result = LevelOutcome::Completed;
    int nodes = 0;
    int frames = 0;
    int multiplier = 1;
    int score = 0;
    int stars = 0;
    // What killed the runner of a failed level: the obstacle's path below the level's object group
    // ("Guillotine03/Pendulum"); empty when it was not an obstacle (the row reached the end empty).
    std::string killedBy;
};

// What ViewCheck counted; see its header.
struct ViewTally {
    int frames = 0;
    int hiddenRunner = 0;
    int unfadedProps = 0;
    int runnerUnderUi = 0;
    int buttonsOffScreen = 0;
    int textsOverflowing = 0;
};

struct RunSummary {
    int frames = 0;
    platform::FrameTimeSummary frameMs;
    std::optional<double> startupMs;
    double peakRssMb = 0.0;
    int errors = 0;    // error log lines of the run
    int warnings = 0;  // warning log lines of the run
    std::vector<LevelResult> levels;
    int pausedFrames = 0;
    platform::RenderTotals render;
    std::optional<ButtonPresses> presses;
    std::optional<ViewTally> view;
    // Effect name and plays, in the order of the effect enumeration.
    std::vector<std::pair<std::string, int>> sounds;
    // What finish() found; no "device" member before.
    std::optional<platform::DeviceInfo> device;
    int targetFps = -1;
    platform::RenderQuality quality = platform::RenderQuality::High;
    int samples = 0;

    // Takes the host's figures, the peak memory, the device and the log counts so far.
    void finish(const platform::RunStats& stats);
    std::string toJson() const;
    // Replaces `path` whole; false, with an error naming the path, when it cannot be written.
    bool write(const std::string& path) const;
};

}  // namespace app
