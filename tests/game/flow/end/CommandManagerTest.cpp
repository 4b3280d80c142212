// The command manager: one sequence per level however many END_OF_LEVEL arrive, no second result after
// the runner's own, a fresh start after a level load, the sending platform rather than the first one, and
// nothing to run without a platform.

#include "game/flow/end/CommandManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "game/flow/end/LevelEndCommand.h"
#include "platform/core/Log.h"
#include "tests/game/flow/end/EndTestSupport.h"

namespace {

using end_test::block;
using platform::SceneObject;

// Frames of 0.02 s from the start of a sequence to its result: the pull, the pause and the rise.
constexpr int kSequence = 100 + 50 + 200;

class CommandManagerTest : public end_test::EndTest {
  protected:
    CommandManagerTest() {
        makePlatform({block("B0", 0.0f)}, {"B0"});
        step();
        giveRunnerACollider();
        addRow(2);
    }
    void sendFromRunner(const std::string& name) {
        Morv::MorvExtensions::dispatchEvent(*character, LevelEndEvent(name, std::any(character)));
    }
    static void sendLevelLoaded() {
        Morv::Dispatcher::instance()->dispatch(nullptr, LevelLoadedEvent(Events::LEVEL_LOADED, nullptr),
                                               false);
    }
    int results() const { return events->completed + events->failed; }
    // The runner's contact with the platform's trigger, delivered as physics would: once the pull has
    // begun it moves the runner every frame, toward the target point short of the trigger.
    void runnerTouchesTrigger() {
        platform().onTriggerEnter(*runner->getComponent<platform::Collider>());
        step();
    }
};

// Which comes first: the end of the road (true) or the platform's trigger.
class BothEndsTest : public CommandManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BothEndsTest, TheRoadEndAndThePlatformBothFiringStartTheSequenceOnce) {
    const bool roadFirst = GetParam();
    if (roadFirst)
        reachRoadEnd();
    else
        runnerIntoTrigger();
    step(30);
    if (roadFirst)
        runnerTouchesTrigger();
    else
        reachRoadEnd();
    EXPECT_EQ(events->ended, 2);
    const int taken = 30 + (roadFirst ? 1 : 0) + stepUntil([&] { return results() > 0; }, kSequence);
    EXPECT_NEAR(taken, kSequence, 4) << "timed from the first END_OF_LEVEL";
    step(kSequence);
    EXPECT_EQ(events->order, std::vector<std::string>{"completed from Runner"});
}

INSTANTIATE_TEST_SUITE_P(Order, BothEndsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "RoadEndFirst" : "PlatformFirst");
                         });

TEST_F(CommandManagerTest, ARunnerThatDiesDuringThePullFailsTheLevelAndTheSequenceSendsNothingMore) {
    reachRoadEnd();
    step(40);
    sendFromRunner(Events::LEVEL_FAILED.name());  // what the dead state sends
    EXPECT_FALSE(commandManager->busy());
    step(kSequence);
    EXPECT_EQ(events->order, std::vector<std::string>{"failed from Runner"});
    // The level is over: the platform's trigger starts nothing now.
    runnerIntoTrigger();
    EXPECT_EQ(events->ended, 2);
    step(kSequence);
    EXPECT_FALSE(commandManager->busy());
    EXPECT_EQ(events->order.size(), 1u);
}

TEST_F(CommandManagerTest, ALevelLoadedDuringTheSequenceLeavesTheManagerFreeForTheNewLevel) {
    reachRoadEnd();
    step(40);
    const glm::vec3 before = character->transform().position();
    // The level is replaced while the runner is being pulled in.
    platform::Object::destroy(platformObject);
    sendLevelLoaded();
    EXPECT_FALSE(commandManager->busy());
    step(kSequence);
    EXPECT_EQ(results(), 0) << "the old level's sequence ends with its platform";
    EXPECT_LT(glm::distance(character->transform().position(), before), 1.0f)
        << "the old platform no longer pulls the runner";

    makePlatform({block("B0", 0.0f)}, {"B0"});
    step();
    addRow(1);
    reachRoadEnd();
    EXPECT_TRUE(commandManager->busy());
    step(kSequence + 4);
    EXPECT_EQ(events->order, std::vector<std::string>{"completed from Runner"});
}

TEST_F(CommandManagerTest, ThePlatformsEndOfLevelEndsTheLevelAtThePlatformThatSentIt) {
    ScorePlatform& first = platform();
    const auto firstTemplate = platformTemplate;
    ScorePlatform& second = makePlatform({block("B0", 0.0f)}, {"B0"});
    platformObject->transform().setPosition({0.0f, 0.0f, 300.0f});
    step();
    ASSERT_EQ(SceneObject::findObjectOfType<ScorePlatform>(), &first) << "a search would take the other one";
    second.onTriggerEnter(*runner->getComponent<platform::Collider>());
    ASSERT_TRUE(commandManager->busy());
    EXPECT_EQ(commandManager->levelEndCommand()->scorePlatform(), &second);
    EXPECT_EQ(commandManager->levelEndCommand()->character(), character);
}

TEST_F(CommandManagerTest, WithoutAPlatformTheEndOfTheLevelStartsNothing) {
    platform::Object::destroyImmediate(platformObject);
    platform::LogCapture log;
    reachRoadEnd();
    EXPECT_FALSE(commandManager->busy());
    EXPECT_EQ(
        log.texts(platform::LogLevel::Error),
        std::vector<std::string>{
            "[CommandManager::onEndOfLevel] There is no score platform or character to end the level with!"});
    step(kSequence);
    EXPECT_EQ(results(), 0);
}

}  // namespace
