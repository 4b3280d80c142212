// The keys in the whole game, headless, from a fresh save. The arrow keys start the runner and steer it.
// With the autopilot playing the first level: Escape pauses and resumes it, and no frame of simulation passes
// in between (the runner's distance, the fixed-step clock and the level's frame count stand still, and the
// level ends as it does unpaused); losing focus or the application pausing pauses it too, and coming back
// leaves it paused; once the level has ended Escape pauses nothing.

#include "game/ui/PauseController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/AppMain.h"
#include "app/PlayHook.h"
#include "framework/audio/AudioManager.h"
#include "game/data/DataSO.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/runner/Character.h"
#include "game/runner/SplineRoadController.h"
#include "game/shared/LevelSO.h"
#include "game/ui/UIPauseMenuCanvas.h"
#include "platform/app/AppHost.h"
#include "platform/app/FrameHook.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/PersistentData.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// What one frame left behind.
struct Sample {
    float distance = -1.0f;  // the runner's distance along its road; -1 before there is one
    float cross = 0.0f;      // the runner's sideways fraction, -0.5 to 0.5
    double fixedTime = 0.0;  // the fixed-step clock: physics and contacts
    bool paused = false;     // the pause controller says so
    bool menuShown = false;  // the pause menu is active
};

// The game's own hook, with actions at chosen frames (before the frame) and a sample after every frame.
class Watch final : public platform::FrameHook {
  public:
    explicit Watch(app::PlayHook& play) : play_(play) {}

    void started() override { play_.started(); }
    void beforeFrame(int frame) override {
        if (auto action = actions.find(frame); action != actions.end()) action->second();
        play_.beforeFrame(frame);
    }
    bool afterFrame(int frame) override {
        Sample sample;
        if (GameManager* game = GameManager::instance())
            if (Character* runner =
                    game->characterBuilder() ? game->characterBuilder()->character() : nullptr)
                if (auto* road = runner->sceneObject().getComponent<SplineRoadController>()) {
                    sample.distance = road->currentDistance();
                    sample.cross = road->cross();
                }
        sample.fixedTime = platform::Engine::current().clock().fixedTime;
        const auto* pause = platform::SceneObject::findObjectOfType<PauseController>();
        sample.paused = pause && pause->isPaused();
        sample.menuShown = platform::SceneObject::findObjectOfType<UIPauseMenuCanvas>() != nullptr;
        samples.push_back(sample);
        if (onFrame) onFrame(frame);
        return play_.afterFrame(frame);
    }

    std::map<int, std::function<void()>> actions;
    std::function<void(int)> onFrame;
    std::vector<Sample> samples;  // by frame

  private:
    app::PlayHook& play_;
};

struct GameRun {
    app::RunSummary summary;
    std::vector<Sample> samples;
};

// Plays Level 1, with the autopilot unless `autoplay` is false; `setUp` adds the actions. Stops after
// `frames`, or at the first result.
GameRun play(int frames, const std::function<void(app::PlayHook&, Watch&)>& setUp = {},
             bool autoplay = true) {
    storage_test::TempDir data;
    platform::PersistentData::setPath(data.path());
    app::Options options;
    options.headless = true;
    options.frames = frames;
    options.levels = 1;
    auto level = platform::AssetDatabase::shared().load<LevelSO>("data/levels/Level1.json");
    EXPECT_TRUE(level);
    platform::RunStats stats;
    GameRun run;
    platform::AppHost host(app::hostDef(options), stats);
    app::PlayHook hook(run.summary, level, options.levels, autoplay);
    host.setInputSource(&hook.input());
    Watch watch(hook);
    if (setUp) setUp(hook, watch);
    host.setFrameHook(&watch);
    EXPECT_EQ(host.run(), 0);
    run.samples = watch.samples;
    return run;
}

void press(app::PlayHook& hook, int frame, platform::Key key) {
    hook.input().keyDown(frame, key);
    hook.input().keyUp(frame + 1, key);
}

// The autopilot starts the runner well before this frame, and the level lasts far longer.
constexpr int kPauseAt = 300;
constexpr int kPausedFrames = 60;

TEST(GameKeys, ArrowKeysStartTheRunnerAndSteerItBothWays) {
    constexpr int kStart = 120;
    const GameRun run = play(
        kStart + 120,
        [](app::PlayHook& hook, Watch&) {
            hook.input().keyDown(kStart, platform::Key::Right);
            hook.input().keyUp(kStart + 40, platform::Key::Right);
            hook.input().keyDown(kStart + 60, platform::Key::A);
            hook.input().keyUp(kStart + 120, platform::Key::A);
        },
        false);
    const std::vector<Sample>& s = run.samples;
    ASSERT_EQ(s.size(), static_cast<size_t>(kStart + 120));
    // Nothing moves before the first key; it starts the runner like a first press.
    EXPECT_EQ(s[kStart - 1].distance, s[kStart - 60].distance);
    EXPECT_EQ(s[kStart - 1].cross, 0.0f);
    EXPECT_GT(s[kStart + 30].distance, s[kStart].distance);
    EXPECT_GT(s[kStart + 40].cross, 0.3f) << "right for two thirds of a second";
    EXPECT_LT(s[kStart + 119].cross, -0.3f) << "then left for a second";
    EXPECT_GT(s[kStart + 119].distance, s[kStart + 30].distance) << "the runner kept running";
}

TEST(GamePause, EscapePausesAndResumesAndNoFrameOfTheLevelPassesInBetween) {
    const GameRun plain = play(4000);
    const GameRun paused = play(4000, [](app::PlayHook& hook, Watch&) {
        press(hook, kPauseAt, platform::Key::Escape);
        press(hook, kPauseAt + kPausedFrames, platform::Key::Escape);
    });
    const std::vector<Sample>& s = paused.samples;
    ASSERT_GT(s.size(), static_cast<size_t>(kPauseAt + kPausedFrames + 2));
    // The frame of the first press still runs; those up to and including the second one's do not.
    const Sample& before = s[kPauseAt];
    EXPECT_GT(before.distance, s[kPauseAt - 1].distance) << "the runner was not running";
    for (int frame = kPauseAt; frame < kPauseAt + kPausedFrames; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(s[frame].paused);
        EXPECT_EQ(s[frame].distance, before.distance);
        EXPECT_EQ(s[frame].fixedTime, before.fixedTime);
    }
    EXPECT_TRUE(s[kPauseAt + 1].menuShown);
    const Sample& resumed = s[kPauseAt + kPausedFrames];
    EXPECT_FALSE(resumed.paused);
    EXPECT_FALSE(resumed.menuShown);
    EXPECT_EQ(resumed.distance, before.distance);
    EXPECT_GT(s[kPauseAt + kPausedFrames + 1].distance, before.distance);

    EXPECT_EQ(paused.summary.pausedFrames, kPausedFrames);
    EXPECT_EQ(plain.summary.pausedFrames, 0);
    // The same level, frame for frame: the pause took nothing from it and added nothing.
    ASSERT_EQ(plain.summary.levels.size(), 1u);
    ASSERT_EQ(paused.summary.levels.size(), 1u);
    EXPECT_EQ(paused.summary.levels[0].frames, plain.summary.levels[0].frames);
    EXPECT_EQ(paused.summary.levels[0].nodes, plain.summary.levels[0].nodes);
    EXPECT_EQ(paused.summary.levels[0].result, plain.summary.levels[0].result);
    EXPECT_EQ(paused.samples.size(), plain.samples.size() + kPausedFrames);
}

TEST(GamePause, LosingFocusOrTheApplicationPausingPausesAndComingBackLeavesItPaused) {
    struct Case {
        const char* name;
        std::function<void()> leave, comeBack;
    };
    const Case cases[] = {
        {"focus", [] { platform::Application::notifyFocus(false); },
         [] { platform::Application::notifyFocus(true); }},
        {"application pause", [] { platform::Application::notifyPause(true); },
         [] { platform::Application::notifyPause(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = play(kPauseAt + kPausedFrames + 30, [&](app::PlayHook& hook, Watch& watch) {
            watch.actions[kPauseAt] = c.leave;
            watch.actions[kPauseAt + 10] = c.comeBack;
            press(hook, kPauseAt + kPausedFrames, platform::Key::Escape);
        });
        const std::vector<Sample>& s = run.samples;
        ASSERT_EQ(s.size(), static_cast<size_t>(kPauseAt + kPausedFrames + 30));
        // Told between frames: the next frame is the first that stands still.
        const Sample& before = s[kPauseAt - 1];
        for (int frame = kPauseAt; frame <= kPauseAt + kPausedFrames; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(s[frame].paused, frame < kPauseAt + kPausedFrames);
            EXPECT_EQ(s[frame].distance, before.distance);
            EXPECT_EQ(s[frame].fixedTime, before.fixedTime);
        }
        EXPECT_EQ(run.summary.pausedFrames, kPausedFrames);
        EXPECT_GT(s.back().distance, before.distance);
    }
}

TEST(GamePause, EscapePausesNothingOnceTheLevelHasEnded) {
    std::optional<int> endFrame;
    const GameRun run = play(6000, [&](app::PlayHook& hook, Watch& watch) {
        // In the frame after the level's end (its END_OF_LEVEL), while the head still eats the row.
        watch.onFrame = [&](int frame) {
            const auto* pause = platform::SceneObject::findObjectOfType<PauseController>();
            if (endFrame || frame < kPauseAt || !pause || pause->canPause()) return;
            endFrame = frame;
            press(hook, frame + 1, platform::Key::Escape);
        };
    });
    ASSERT_TRUE(endFrame) << "the level never ended";
    ASSERT_EQ(run.summary.levels.size(), 1u);
    EXPECT_GT(static_cast<int>(run.samples.size()), *endFrame + 2) << "no frame ran after the press";
    for (size_t frame = *endFrame; frame < run.samples.size(); ++frame)
        EXPECT_FALSE(run.samples[frame].paused);
    EXPECT_EQ(run.summary.pausedFrames, 0);
}

// Where a button of the shown pause menu is on the screen; the middle of nowhere without one.
glm::vec2 centreOf(platform::Button* (UIPauseMenuCanvas::*button)() const) {
    const auto* menu = platform::SceneObject::findObjectOfType<UIPauseMenuCanvas>();
    const platform::Button* shown = menu ? (menu->*button)() : nullptr;
    EXPECT_TRUE(shown && shown->sceneObject().activeInHierarchy());
    if (!shown) return glm::vec2(-1.0f);
    return shown->sceneObject().getComponent<platform::RectTransform>()->screenRect().center();
}

TEST(GamePause, TheMenusResumeAndRestartButtonsWorkByTouch) {
    const GameRun run = play(
        300,
        [](app::PlayHook& hook, Watch& watch) {
            hook.input().keyDown(60, platform::Key::Right);  // starts the runner
            hook.input().keyUp(70, platform::Key::Right);
            press(hook, 120, platform::Key::Escape);
            watch.actions[130] = [&hook] {
                const glm::vec2 at = centreOf(&UIPauseMenuCanvas::resumeButton);
                hook.input().press(130, at);
                hook.input().release(131, at);
            };
            press(hook, 160, platform::Key::Escape);
            watch.actions[170] = [&hook] {
                const glm::vec2 at = centreOf(&UIPauseMenuCanvas::restartButton);
                hook.input().press(170, at);
                hook.input().release(171, at);
            };
        },
        false);
    const std::vector<Sample>& s = run.samples;
    ASSERT_EQ(s.size(), 300u);
    EXPECT_TRUE(s[130].paused);
    EXPECT_FALSE(s[140].paused) << "Resume did not resume";
    EXPECT_GT(s[159].distance, s[130].distance);
    EXPECT_TRUE(s[170].paused);
    EXPECT_FALSE(s[180].paused) << "Restart level left the game paused";
    // The level loaded again: the runner waits at the start for its first press, and the tap that
    // restarted it was the menu's, not a first press.
    EXPECT_LT(s[180].distance, s[159].distance);
    EXPECT_EQ(s[299].distance, s[180].distance);
    EXPECT_EQ(run.summary.pausedFrames, (131 - 120) + (171 - 160));
}

}  // namespace
