// The host as a program drives it: headless on the null renderer, with a scratch assets folder, its own
// system, a frame hook and a scripted input source in place of the window's.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/AppHost.h"
#include "platform/app/FrameHook.h"
#include "platform/assets/TestContent.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Screen.h"

using namespace platform;

namespace {

// Returns the project's own physics settings as text, so the scratch folder gives the host the
// same ones. If the file cannot be opened the result is an empty string.
std::string projectPhysicsSettings() {
    std::ifstream in(GELATOWER_SOURCE_DIR "/assets/settings/physics.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Records the calls the host makes, in order, as short words.
struct Recorder final : EngineSystem, FrameHook {
    // Set after construction because the recorder exists before the host does. A test that
    // installs the recorder as frame hook must set this before run, since started reads the scene
    // through it.
    AppHost* host = nullptr;
    std::vector<std::string> calls;
    int stopAfter = -1;  // the frame after which afterFrame ends the run; -1 never

    void beginFrame() override {
        // Notes Escape as the system sees it at the start of a frame, which shows that the input
        // was already updated by then.
        calls.push_back("begin" + std::string(Input::keyPressed(Key::Escape) ? "+escape" : ""));
    }
    void render() override { calls.push_back("render"); }
    void started() override { calls.push_back("started in " + host->engine().activeScene().name()); }
    void beforeFrame(int frame) override { calls.push_back("before " + std::to_string(frame)); }
    bool afterFrame(int frame) override {
        calls.push_back("after " + std::to_string(frame));
        // Frame numbers start at 0, so the default of -1 matches none and the run goes on.
        return frame == stopAfter;
    }
};

class AppHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This state and the assets root belong to the process, not to a host, so they are put
        // back after each test as well.
        Application::resetState();
        folder.put("settings/physics.json", projectPhysicsSettings());
        folder.put("scenes/Start.json", R"({"objects": []})");
        folder.put("scenes/Play.json",
                   R"({"objects": [{"name": "Quitter", "components": [{"type": "QuitOnBack"}]}]})");
        // Set before a test makes its host, which takes its scenes and settings from this folder.
        Resources::setAssetsRoot(folder.path());
        def.programName = "hosttest";
        def.headless = true;
        def.bootScene = "Start";
        def.firstScene = "Play";
    }
    void TearDown() override {
        Resources::setAssetsRoot("");
        Application::resetState();
    }

    // As fixture members, the definition, the stats and the recorder outlive the host, which is a
    // local of each test and works with them by reference or pointer.
    content_test::AssetsFolder folder;
    AppHostDef def;
    RunStats stats;
    Recorder recorder;
};

TEST_F(AppHostTest, CallsTheProgramsSystemAndHookAroundEveryFrameUntilTheHookStops) {
    // Only an upper limit: the hook ends the run after frame 1, so two frames are counted and not
    // ten.
    def.frames = 10;
    AppHost host(def, stats);
    recorder.host = &host;
    recorder.stopAfter = 1;
    host.addSystem(recorder);
    host.setFrameHook(&recorder);
    EXPECT_EQ(host.run(), 0);
    // The hook hears of the start once the first scene is active, so the name is Play and not the
    // boot scene's. In each frame the hook's calls enclose those of the system.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"started in Play", "before 0", "begin", "render", "after 0",
                                        "before 1", "begin", "render", "after 1"}));
    EXPECT_EQ(stats.frames, 2);
    EXPECT_EQ(stats.frameTimes.count(), 2u);
    ASSERT_TRUE(stats.startupMs.has_value());
    // The rate counts the frames after the first.
    EXPECT_EQ(stats.render.presented, 2);
    EXPECT_GT(stats.render.firstPresentMs, 0.0);
    EXPECT_GE(stats.render.lastPresentMs, stats.render.firstPresentMs);
}

TEST_F(AppHostTest, ScriptedInputReplacesTheWindowsAndQuitEndsTheRun) {
    ScriptedInput script;
    // Frame 2 is the third frame. The QuitOnBack component in the Play scene answers the key, and
    // no frame limit is set here, so the quit is what ends the run.
    script.keyDown(2, Key::Escape);
    AppHost host(def, stats);
    recorder.host = &host;
    host.addSystem(recorder);
    host.setInputSource(&script);
    EXPECT_EQ(host.run(), 0);
    // The frame that asks to quit is still rendered. No hook is installed, so only the system's
    // calls appear.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"begin", "render", "begin", "render", "begin+escape", "render"}));
    EXPECT_EQ(stats.frames, 3);
}

TEST_F(AppHostTest, AMissingFirstSceneIsOneLineAndStatusOne) {
    def.firstScene = "Missing";
    def.frames = 3;
    AppHost host(def, stats);
    LogCapture log;
    // The host's own message goes to stderr and the cause to the log, so both are captured.
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.run(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("hosttest: the boot scenes could not be loaded\n"), std::string::npos) << err;
    EXPECT_EQ(stats.frames, 0);
    EXPECT_FALSE(log.texts(LogLevel::Error).empty());
}

TEST_F(AppHostTest, ProgramSystemsJoinOnlyBeforeTheRun) {
    def.frames = 1;
    AppHost host(def, stats);
    EXPECT_EQ(host.run(), 0);
    // A host runs once: after that it accepts neither a further system nor a second run, and says
    // so by throwing.
    EXPECT_THROW(host.addSystem(recorder), std::logic_error);
    EXPECT_THROW(host.run(), std::logic_error);
}

// The run settings reach their services when the host is made, before it runs; the defaults leave
// what was there (a test's data folder, the machine's own device).
TEST_F(AppHostTest, HandsTheRunSettingsToTheirServicesAndLeavesTheRestAlone) {
    PersistentData::setPath("/tmp/kept-by-the-test");
    DeviceInfo::setNameOverride("test-device");
    { AppHost untouched(def, stats); }
    EXPECT_EQ(PersistentData::path(), "/tmp/kept-by-the-test");
    EXPECT_EQ(DeviceInfo::identity().name, "test-device");
    EXPECT_EQ(DeviceInfo::languageOverride(), "");
    EXPECT_FALSE(Screen::simulatedSafeArea());

    const Screen::SafeAreaFractions phone{{{0.0f, 0.05f, 1.0f, 0.9f}, {0.05f, 0.0f, 0.9f, 1.0f}}};
    // Replaces the default settings only after the first host was made with them, so the checks
    // above show what a host leaves alone.
    def.settings = {.dataPath = "/tmp/gelatower-run",
                    .seed = 77,
                    .deviceName = "SM-J200F",
                    .language = "pt-BR",
                    .simulatedSafeArea = phone};
    // Puts the generator into a known other state, so the host's seed has something to replace.
    Random::seed(1);
    const float unseeded = Random::value();
    AppHost host(def, stats);
    EXPECT_EQ(PersistentData::path(), "/tmp/gelatower-run");
    EXPECT_EQ(DeviceInfo::identity().name, "SM-J200F");
    EXPECT_EQ(DeviceInfo::languageOverride(), "pt-BR");
    EXPECT_EQ(Screen::simulatedSafeArea(), phone);
    // The first number drawn after the host was made must equal the first one after seeding with
    // 77 directly. The comparison with the number drawn before shows that the seed really changed
    // the sequence.
    const float seeded = Random::value();
    Random::seed(77);
    EXPECT_EQ(seeded, Random::value());
    EXPECT_NE(seeded, unseeded);
}

}  // namespace
