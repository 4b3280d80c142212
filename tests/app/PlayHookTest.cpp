#include "app/PlayHook.h"

#include <gtest/gtest.h>

#include <any>

#include "framework/core/Dispatcher.h"
#include "game/flow/Events.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

// The hook on its own: the level events come straight from the dispatcher, with no game scene (the
// result then names level 1 at index 0 and an empty row).
class PlayHookTest : public testing_support::EngineTest {
  protected:
    PlayHookTest() { SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>(); }

    static void send(const std::string& name) {
        if (name == Events::LEVEL_LOADED)
            Morv::Dispatcher::instance()->dispatch(nullptr, LevelLoadedEvent(name, nullptr), false);
        else
            Morv::Dispatcher::instance()->dispatch(nullptr, LevelEndEvent(name, std::any()), false);
    }

    app::RunSummary summary;
};

TEST_F(PlayHookTest, AResultPerLevelEndAndTheRunStopsAtTheCountAskedFor) {
    app::PlayHook hook(summary, nullptr, 2, false);
    hook.started();
    send(Events::LEVEL_LOADED);
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(hook.afterFrame(frame));
    send(Events::END_OF_LEVEL);
    // A second END_OF_LEVEL for the same level (the score platform's) is not a second result.
    send(Events::END_OF_LEVEL);
    EXPECT_FALSE(hook.afterFrame(5));
    ASSERT_EQ(summary.levels.size(), 1u);
    EXPECT_EQ(summary.levels[0].frames, 5);
    EXPECT_EQ(summary.levels[0].nodes, 0);
    EXPECT_EQ(summary.levels[0].result, app::LevelOutcome::Failed);

    send(Events::LEVEL_LOADED);
    EXPECT_FALSE(hook.afterFrame(6));
    send(Events::END_OF_LEVEL);
    EXPECT_TRUE(hook.afterFrame(7));
    EXPECT_EQ(summary.levels.size(), 2u);
}

TEST_F(PlayHookTest, ARunWithNothingToFollowAnEndedLevelStops) {
    app::PlayHook hook(summary, nullptr, std::nullopt, false);
    hook.started();
    send(Events::LEVEL_LOADED);
    send(Events::LEVEL_FAILED);
    platform::LogCapture log;
    int frame = 0;
    while (!hook.afterFrame(frame) && frame < 10000) ++frame;
    EXPECT_EQ(frame + 1, app::PlayHook::kEndedTimeoutFrames);
    EXPECT_TRUE(summary.levels.empty()) << "a death is not a result in this build";
    EXPECT_EQ(log.texts(platform::LogLevel::Warning),
              std::vector<std::string>{"[PlayHook] No level followed the one that ended; the run stops"});
}

}  // namespace
