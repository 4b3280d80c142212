#include "app/PlayHook.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "game/shared/Events.h"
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
        if (name == Events::LEVEL_LOADED.name())
            Morv::Dispatcher::instance()->dispatch(nullptr, LevelLoadedEvent(name, nullptr), false);
        else
            Morv::Dispatcher::instance()->dispatch(nullptr, LevelEndEvent(name, std::any()), false);
    }

    app::RunSummary summary;
};

TEST_F(PlayHookTest, AResultPerLevelFromItsCompletedOrFailedEventAndTheRunStopsAtTheCountAskedFor) {
    app::PlayHook hook(summary, nullptr, 3, false);
    hook.started();
    send(Events::LEVEL_LOADED.name());
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(hook.afterFrame(frame));
    // The road's end and the score platform both announce the end; neither is a result.
    send(Events::END_OF_LEVEL.name());
    send(Events::END_OF_LEVEL.name());
    EXPECT_FALSE(hook.afterFrame(5));
    EXPECT_TRUE(summary.levels.empty());
    send(Events::LEVEL_COMPLETED.name());
    // A second result for the same level (the runner's own state, say) is not a second entry.
    send(Events::LEVEL_FAILED.name());
    EXPECT_FALSE(hook.afterFrame(6));
    ASSERT_EQ(summary.levels.size(), 1u);
    EXPECT_EQ(summary.levels[0].frames, 6);
    EXPECT_EQ(summary.levels[0].nodes, 0);
    EXPECT_EQ(summary.levels[0].result, app::LevelOutcome::Completed);

    // A death is a result without an END_OF_LEVEL.
    send(Events::LEVEL_LOADED.name());
    EXPECT_FALSE(hook.afterFrame(7));
    send(Events::LEVEL_FAILED.name());
    EXPECT_FALSE(hook.afterFrame(8));
    ASSERT_EQ(summary.levels.size(), 2u);
    EXPECT_EQ(summary.levels[1].result, app::LevelOutcome::Failed);

    // A result with no level loaded since the last one counts for nothing.
    send(Events::LEVEL_COMPLETED.name());
    EXPECT_EQ(summary.levels.size(), 2u);
    send(Events::LEVEL_LOADED.name());
    send(Events::LEVEL_FAILED.name());
    EXPECT_TRUE(hook.afterFrame(9));
    EXPECT_EQ(summary.levels.size(), 3u);
}

// Frames until the hook stops the run, with the warnings logged meanwhile.
int framesUntilStop(app::PlayHook& hook, std::vector<std::string>& warnings) {
    platform::LogCapture log;
    int frame = 0;
    while (!hook.afterFrame(frame) && frame < 10000) ++frame;
    warnings = log.texts(platform::LogLevel::Warning);
    return frame + 1;
}

TEST_F(PlayHookTest, ARunStopsWhenNothingFollowsAnEndedLevel) {
    std::vector<std::string> warnings;
    {
        // A result and no new level.
        app::PlayHook hook(summary, nullptr, std::nullopt, false);
        hook.started();
        send(Events::LEVEL_LOADED.name());
        send(Events::LEVEL_FAILED.name());
        EXPECT_EQ(framesUntilStop(hook, warnings), app::PlayHook::kEndedTimeoutFrames);
        EXPECT_EQ(warnings,
                  std::vector<std::string>{"[PlayHook] No level followed the one that ended; the run stops"});
        EXPECT_EQ(summary.levels.size(), 1u);
    }
    {
        // The end of the level and no result; the timeout counts again from the result when it comes.
        app::RunSummary other;
        app::PlayHook hook(other, nullptr, std::nullopt, false);
        hook.started();
        send(Events::LEVEL_LOADED.name());
        send(Events::END_OF_LEVEL.name());
        for (int frame = 0; frame < app::PlayHook::kEndedTimeoutFrames - 2; ++frame)
            ASSERT_FALSE(hook.afterFrame(frame));
        send(Events::LEVEL_COMPLETED.name());
        EXPECT_EQ(framesUntilStop(hook, warnings), app::PlayHook::kEndedTimeoutFrames);
        EXPECT_EQ(warnings,
                  std::vector<std::string>{"[PlayHook] No level followed the one that ended; the run stops"});
    }
    {
        app::RunSummary other;
        app::PlayHook hook(other, nullptr, std::nullopt, false);
        hook.started();
        send(Events::LEVEL_LOADED.name());
        send(Events::END_OF_LEVEL.name());
        EXPECT_EQ(framesUntilStop(hook, warnings), app::PlayHook::kEndedTimeoutFrames);
        EXPECT_EQ(warnings,
                  std::vector<std::string>{"[PlayHook] The level ended without a result; the run stops"});
        EXPECT_TRUE(other.levels.empty());
    }
}

}  // namespace
