// Obstacles through real contacts: a cut node explodes and the nodes ahead of it are thrown; every contact
// is passed on; the runner that hits one fails the level once.

#include "game/track/Obstacle.h"

#include <gtest/gtest.h>

#include "framework/core/MorvExtensions.h"
#include "game/runner/Character.h"
#include "game/shared/CharacterSO.h"
#include "game/track/SpikeObstacle.h"
#include "game/track/WheelsawObstacle.h"
#include "platform/core/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "support/RoadTestSupport.h"
#include "tests/game/track/TrackTestSupport.h"

namespace {

using Morv::HapticFeedbackType;
using platform::LogLevel;

class FailedCounter : public platform::Component {
  public:
    // Counts events and ignores their content, so a test can tell one failure from several.
    int failed = 0;
    void onEnable() override {
        Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &FailedCounter::onFailed);
    }
    void onFailed(platform::SceneObject*, LevelEndEvent&) { ++failed; }
};

class ObstacleTest : public track_test::TrackTest {};

TEST_F(ObstacleTest, TheThirdOfFiveHitsSpikesItExplodesTheTwoAheadAreThrownTheTwoBehindStay) {
    auto nodes = addRow(5);
    // The cut destroys this node, so its fate is read through the Ref; nodes[2] must not be
    // followed after that step.
    platform::Ref<StackNode> third(nodes[2]);
    // Starts far from the row, which ends near z 7.2, so the step that follows brings no contact.
    platform::SceneObject& spikes = place("Spikes", {0.0f, 0.0f, 100.0f});
    step();
    platform::LogCapture logs;
    // The spikes appear under the third node, clear of its neighbours 1.8 units away.
    spikes.transform().setPosition(nodes[2]->position());
    step();

    EXPECT_FALSE(third) << "the cut node is destroyed";
    // The row is cut from the hit node forward: of N0 to N4, N2 is destroyed, N3 and N4 move to
    // the thrown list, and N0 and N1 remain in order.
    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], nodes[1]}));
    EXPECT_EQ(stack->thrownNodes().size(), 2u);
    EXPECT_TRUE(nodes[3]->inFlight());
    EXPECT_TRUE(nodes[4]->inFlight());
    // One error feedback for the whole cut; the two thrown nodes add none.
    EXPECT_EQ(haptics->played, std::vector{HapticFeedbackType::FeedbackError});
    EXPECT_TRUE(logs.contains(LogLevel::Info, "[Obstacle::onTriggerEnter] Spike hit 'N2'"));
    // The explosion outlives the node where it stood.
    bool exploding = false;
    // The node is gone, so its effect can't be reached through it; every particle system is
    // searched and one that plays is enough.
    for (platform::ParticleSystem* effect : platform::ParticleSystem::all()) exploding |= effect->isPlaying();
    EXPECT_TRUE(exploding);
}

TEST_F(ObstacleTest, TheFrontNodeMeetingASawIsTheOnlyOneLost) {
    auto nodes = addRow(3);
    place("Wheelsaw", {0.0f, 0.0f, 30.0f});
    platform::LogCapture logs;
    // At the end of the drive the root is at 26.6, which puts N2 near 30.2 and N1 near 28.4, so
    // only N2 has come to the saw at 30.
    drive(23.0f, 26.6f);
    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], nodes[1]}));
    // Nodes are thrown only from ahead of the hit one, and the front node has none ahead.
    EXPECT_TRUE(stack->thrownNodes().empty());
    EXPECT_EQ(logs.texts(LogLevel::Info).front(), "[Obstacle::onTriggerEnter] Wheelsaw hit 'N2'");
}

TEST_F(ObstacleTest, TheRunnerHittingAnObstacleSendsExactlyOneLevelFailed) {
    // The counter sits on an object of its own, so the event has to reach listeners outside the
    // runner.
    auto& counter = platform::SceneObject::create("Listener").addComponent<FailedCounter>();
    platform::RoadGenerator& road = runner_test::straightRoad("Road", {0, 0, 0}, {0, 0, 100});
    runner_test::roadManager({&road});
    platform::SceneObject& runner = platform::Instantiator::instantiate("templates/runner/Runner.json");
    Character& character = *runner.getComponent<Character>();
    auto characterSO = std::make_shared<CharacterSO>();
    character.initialize(characterSO, evolveTable);
    step(3);
    platform::SceneObject& spikes = place("Spikes", {0.0f, 0.0f, 50.0f});
    platform::LogCapture logs;
    // Two separate contacts: the spikes come under the runner, go, and come back.
    const glm::vec3 at = runner.transform().position();
    // The four places make enter, leave, enter, leave, with one step each so that physics sees
    // every change. The loop variable hides the helper of the same name inside the loop.
    for (glm::vec3 place : {at, at + glm::vec3(0, 0, 10), at, at + glm::vec3(0, 0, 10)}) {
        spikes.transform().setPosition(place);
        step();
    }
    const std::vector<std::string> lines = logs.texts(LogLevel::Info);
    // Two logged hits against one failure: the obstacle reports each contact, and the limit to a
    // single LEVEL_FAILED comes after it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[Obstacle::onTriggerEnter] Spike hit 'Runner'"), 2);
    EXPECT_EQ(counter.failed, 1);
}

}  // namespace
