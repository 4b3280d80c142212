/*
 * Fills run summaries by hand or from a host's run statistics and compares the JSON they give with
 * the whole expected text, so key order, rounding and the final newline all count. The first two
 * tests set the fields directly. The next two go through finish, which moves the statistics, the
 * log's error count and the device's data into the summary, and so depend on state that belongs to
 * the process. The last one takes the same JSON to disk, once over an older file and once to a
 * path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/RunSummary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"

using namespace app;
using platform::LogCapture;

namespace {

// Returns the file's characters unchanged, the last newline included, so the result can be
// compared with toJson directly. A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(RunSummary, WritesEveryFieldInOrder) {
    RunSummary s;
    s.frames = 120;
    // The three values are finished figures in the order median, p99, max, not samples to be
    // sorted.
    s.frameMs = {1.25, 3.5, 16.0};
    // Has more digits than the output keeps: it is written as 42.123.
    s.startupMs = 42.12345;
    s.peakRssMb = 17.8;
    s.errors = 1;
    s.warnings = 2;
    // Each add is one frame's draw calls and triangles. The means are (10 + 13) / 2 = 11.5 and
    // (1000 + 1201) / 2 = 1100.5.
    s.render.add(10, 1000);
    s.render.add(13, 1201);
    for (double at : {100.0, 150.0, 200.0}) s.render.present(at);  // two frames in 0.1 s after the first
    s.presses = ButtonPresses{3, 1, 1};
    // The sounds keep this order in the JSON, and one with a count of zero is still listed.
    s.sounds = {{"ConePicked", 7}, {"Cut", 0}};
    s.pausedFrames = 45;
    EXPECT_EQ(
        s.toJson(),
        R"({"frames":120,"levels":[],"paused_frames":45,"frame_ms":{"median":1.25,"p99":3.5,"max":16.0},)"
        R"("startup_ms":42.123,"peak_rss_mb":17.8,)"
        R"("render":{"fps":20.0,"draw_calls":{"mean":11.5,"max":13},"triangles":{"mean":1100.5,"max":1201}},)"
        R"("presses":{"next":3,"retry":1,"reset":1},"sounds":{"ConePicked":7,"Cut":0},"quality":"high","msaa_samples":0,"log":{"errors":1,"warnings":2}})"
        "\n");

    // A run that presented no frame has no start-up time.
    RunSummary empty;
    // Presses and sounds that were never set leave no key at all, while the level list stays as an
    // empty array.
    EXPECT_EQ(
        empty.toJson(),
        R"({"frames":0,"levels":[],"paused_frames":0,"frame_ms":{"median":0.0,"p99":0.0,"max":0.0},)"
        R"("startup_ms":null,"peak_rss_mb":0.0,)"
        R"("render":{"fps":0.0,"draw_calls":{"mean":0.0,"max":0},"triangles":{"mean":0.0,"max":0}},"quality":"high","msaa_samples":0,"log":{"errors":0,"warnings":0}})"
        "\n");
}

TEST(RunSummary, ListsLevelResultsInTheOrderTheyCame) {
    RunSummary s;
    // The initializer gives frames before multiplier, score and stars, but the JSON writes frames
    // after them: 1800 is the frames, 13 the multiplier and 156 the score.
    s.levels.push_back({1, 0, LevelOutcome::Completed, 12, 1800, 13, 156, 2, ""});
    s.levels.push_back({2, 1, LevelOutcome::Failed, 0, 950, 1, 0, 0, ""});
    // Only this entry gets a "killed_by" key; the empty string in the two before it leaves the key
    // out.
    s.levels.push_back({3, 2, LevelOutcome::Failed, 4, 420, 1, 0, 0, "Guillotine02/Pendulum"});
    EXPECT_EQ(
        s.toJson(),
        R"({"frames":0,"levels":[{"number":1,"index":0,"result":"completed","nodes":12,"multiplier":13,)"
        R"("score":156,"stars":2,"frames":1800},{"number":2,"index":1,"result":"failed","nodes":0,)"
        R"("multiplier":1,"score":0,"stars":0,"frames":950},{"number":3,"index":2,"result":"failed",)"
        R"("nodes":4,"multiplier":1,"score":0,"stars":0,"frames":420,"killed_by":"Guillotine02/Pendulum"}],)"
        R"("paused_frames":0,"frame_ms":{"median":0.0,"p99":0.0,"max":0.0},"startup_ms":null,"peak_rss_mb":0.0,)"
        R"("render":{"fps":0.0,"draw_calls":{"mean":0.0,"max":0},"triangles":{"mean":0.0,"max":0}},"quality":"high","msaa_samples":0,"log":{"errors":0,"warnings":0}})"
        "\n");
}

TEST(RunSummary, FinishTakesTheHostsFiguresAndTheLogCounts) {
    platform::RunStats stats;
    stats.frames = 3;
    // Added out of order on purpose of the check: sorted they are 1, 2, 4, so the median is 2 and
    // the maximum 4.
    for (double ms : {4.0, 1.0, 2.0}) stats.frameTimes.add(ms);
    stats.startupMs = 30.0;
    stats.render.add(7, 300);
    // The count covers the whole process and may already hold errors from earlier tests, so only
    // the difference is checked.
    const int errorsBefore = platform::Log::errorCount();
    {
        // A captured error still raises the log's count, which finish reads after this block has
        // ended.
        LogCapture quiet;
        platform::Log::error("[RunSummaryTest] one error");
    }
    RunSummary s;
    s.finish(stats);
    EXPECT_EQ(s.frames, 3);
    EXPECT_NEAR(s.frameMs.median, 2.0, 0.01);  // read from a 1 % bucket
    EXPECT_EQ(s.frameMs.max, 4.0);
    EXPECT_EQ(s.startupMs, 30.0);
    EXPECT_EQ(s.render.mostTriangles, 300);
    // The statistics above hold no memory figure; this one depends on the running process, so only
    // a lower bound can be expected.
    EXPECT_GT(s.peakRssMb, 1.0);
    EXPECT_EQ(s.errors, errorsBefore + 1);
}

TEST(RunSummary, FinishAddsTheDeviceAndTheFrameRateTheRunEndedWith) {
    platform::DeviceInfo::setNameOverride("SM-J200F");
    platform::Application::setTargetFrameRate(30);
    RunSummary s;
    s.finish(platform::RunStats{});
    // Parsing lets the device entries be compared by key and value, whatever their order in the
    // text.
    const nlohmann::json device = nlohmann::json::parse(s.toJson())["device"];
    const platform::DeviceInfo& info = platform::DeviceInfo::current();
    EXPECT_EQ(device, (nlohmann::json{{"platform", info.platform},
                                      {"model", info.model},
                                      {"name", "SM-J200F"},
                                      {"cpu_count", info.cpuCount},
                                      {"cache_line_bytes", info.cacheLineBytes},
                                      {"ram_mb", info.systemMemoryMB},
                                      {"processor", info.processorType},
                                      {"gl_vendor", "none"},
                                      {"gl_renderer", "none"},
                                      {"gl_version", "none"},
                                      {"max_texture_size", 0},
                                      {"target_fps", 30}}));
    // The parsed object does not keep the order of keys, so the place of "device" before "log" is
    // looked up in the raw text.
    const std::string text = s.toJson();
    EXPECT_LT(text.find("\"device\""), text.find("\"log\""));
}

TEST(RunSummary, WriteReplacesTheFileOrLogsWhyItCannot) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("run_summary_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    RunSummary s;
    s.frames = 3;
    {
        // The inner block closes the stream, so the old contents are on disk before write replaces
        // them.
        std::ofstream old(folder / "summary.json");
        old << "old contents that are longer than the new summary, so a partial overwrite would show";
    }
    ASSERT_TRUE(s.write((folder / "summary.json").string()));
    EXPECT_EQ(readFile(folder / "summary.json"), s.toJson());

    LogCapture log;
    // The folder "no" is never created, so the write fails at its first step, making the temporary
    // file. The message names the requested path, not the temporary one.
    const std::string missing = (folder / "no" / "summary.json").string();
    EXPECT_FALSE(s.write(missing));
    EXPECT_EQ(log.texts(), std::vector<std::string>{"[RunSummary::write] Could not write the summary: Cannot "
                                                    "create a temporary file for '" +
                                                    missing + "': No such file or directory"});
    std::filesystem::remove_all(folder);
}

}  // namespace
