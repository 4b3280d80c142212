// The autopilot in the whole game, headless, from a fresh save: it taps Next after a success and Retry
// after a failure, and taps that come while the next level loads (the same button tapped twice in one
// frame, then once a frame) load nothing more: LEVEL_LOADED comes once per load and the saved level number
// moves once.

#include "app/autoplay/Autopilot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppMain.h"
#include "app/PlayHook.h"
#include "game/flow/LevelManager.h"
#include "game/ui/UIGameMenuCanvas.h"
#include "platform/app/AppHost.h"
#include "platform/app/FrameHook.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/storage/PersistentData.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// Frames after the autopilot's tap in which the same button is tapped again.
constexpr int kExtraTapFrames = 3;

// The play hook, with an impatient player's finger beside the autopilot's: when the autopilot taps a
// result button, the same place is tapped again in the frame of the autopilot's release and in each of
// the next kExtraTapFrames frames. The run stops a second after the first tap.
class ImpatientPlayer final : public platform::FrameHook {
  public:
    explicit ImpatientPlayer(app::PlayHook& play) : play_(play) {}

    void started() override { play_.started(); }

    void beforeFrame(int frame) override {
        // The button that shows before the autopilot acts, and where it is.
        glm::vec2 centre(0.0f);
        const bool shown = shownButtonCentre(centre);
        const app::Autopilot::Presses before = play_.autopilot().presses();
        play_.beforeFrame(frame);
        const app::Autopilot::Presses& after = play_.autopilot().presses();
        if (after.next + after.retry == before.next + before.retry || stopAt_ >= 0) return;
        EXPECT_TRUE(shown) << "the autopilot tapped while no result button showed";
        // The autopilot presses now and releases in the next frame.
        for (int k = 1; k <= 1 + kExtraTapFrames; ++k) {
            play_.input().press(frame + k, centre);
            play_.input().release(frame + k, centre);
        }
        stopAt_ = frame + 60;
    }

    bool afterFrame(int frame) override {
        if (LevelManager* levels = LevelManager::instance()) savedLevel = levels->level();
        return play_.afterFrame(frame) || frame == stopAt_;
    }

    int savedLevel = 0;

  private:
    static bool shownButtonCentre(glm::vec2& centre) {
        const auto* menu = platform::SceneObject::findObjectOfType<UIGameMenuCanvas>();
        if (!menu) return false;
        for (platform::Button* button : {menu->nextButton(), menu->retryButton()}) {
            if (!button || !button->sceneObject().activeInHierarchy()) continue;
            centre = button->sceneObject().getComponent<platform::RectTransform>()->screenRect().center();
            return true;
        }
        return false;
    }

    app::PlayHook& play_;
    int stopAt_ = -1;
};

struct GameRun {
    std::vector<std::string> loads;  // the LEVEL_LOADED lines
    app::Autopilot::Presses presses;
    int savedLevel = 0;
    std::vector<app::LevelResult> results;
};

GameRun play(bool careless) {
    storage_test::TempDir data;
    platform::PersistentData::setPath(data.path());
    app::Options options;
    options.headless = true;
    options.frames = 6000;  // a bound; the player stops the run long before
    platform::RunStats stats;
    app::RunSummary summary;
    platform::AppHost host(app::hostDef(options), stats);
    app::PlayHook play(summary, nullptr, std::nullopt, true);
    play.autopilot().setCareless(careless);
    ImpatientPlayer player(play);
    host.setFrameHook(&player);
    host.setInputSource(&play.input());
    platform::LogCapture log;
    EXPECT_EQ(host.run(), 0);
    GameRun run;
    for (const std::string& line : log.texts(platform::LogLevel::Info))
        if (line.rfind("[GameManager::loadLevel] LEVEL_LOADED ", 0) == 0) run.loads.push_back(line);
    run.presses = play.autopilot().presses();
    run.savedLevel = player.savedLevel;
    run.results = summary.levels;
    return run;
}

TEST(Autopilot, TapsNextAfterASuccessAndImpatientTapsLoadTheNextLevelOnce) {
    const GameRun run = play(false);
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results[0].result, app::LevelOutcome::Completed);
    EXPECT_EQ(run.presses.next, 1);
    EXPECT_EQ(run.presses.retry, 0);
    EXPECT_EQ(run.loads,
              (std::vector<std::string>{"[GameManager::loadLevel] LEVEL_LOADED data/levels/Level1.json",
                                        "[GameManager::loadLevel] LEVEL_LOADED data/levels/Level2.json"}));
    EXPECT_EQ(run.savedLevel, 2);
}

TEST(Autopilot, TapsRetryAfterAFailureAndImpatientTapsReplayTheLevelOnce) {
    const GameRun run = play(true);
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results[0].result, app::LevelOutcome::Failed);
    EXPECT_EQ(run.presses.next, 0);
    EXPECT_EQ(run.presses.retry, 1);
    EXPECT_EQ(run.loads,
              (std::vector<std::string>{"[GameManager::loadLevel] LEVEL_LOADED data/levels/Level1.json",
                                        "[GameManager::loadLevel] LEVEL_LOADED data/levels/Level1.json"}));
    EXPECT_EQ(run.savedLevel, 1);
}

}  // namespace
