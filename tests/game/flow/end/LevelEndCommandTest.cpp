// The level end sequence, frame by frame: the pull to the target point, the eating, the pause, the rise
// by nodes x packSize + 3, the head's faces and the result sent from the runner's object.

#include "game/flow/end/LevelEndCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/stack/StackSystem.h"
#include "platform/core/Time.h"
#include "tests/game/flow/end/EndTestSupport.h"

namespace {

using end_test::block;

// Frames of 0.02 s, and the slack a phase may take beyond its length (a frame to start, rounding).
constexpr int kMove = 100;  // the 2-second pull
constexpr int kPause = 50;  // the 1-second pause, real time
constexpr int kRise = 200;  // the 4-second rise
constexpr int kSlack = 2;

struct Case {
    int nodes;
    float rise;  // world units; 0: no rise, the level fails
};

class LevelEndCommandTest : public end_test::EndTest, public ::testing::WithParamInterface<Case> {
  protected:
    LevelEndCommandTest() {
        makePlatform({block("B0", 0), block("B1", 4), block("B2", 8, true), block("B3", 30)},
                     {"B0", "B1", "B2", "B3"});
        step();  // the command manager makes its command
    }
    int results() const { return events->completed + events->failed; }
};

TEST_P(LevelEndCommandTest, TheHeadRisesByTheNodesTimesThePackSizePlusThreeOrLooksSadOverAnEmptyStack) {
    const Case c = GetParam();
    addRow(c.nodes);
    const float headStart = headY();
    const glm::vec3 target = platform().targetPosition()->position();
    reachRoadEnd();
    EXPECT_TRUE(commandManager->busy());
    // On the middle line at once, then pulled to the target point in a straight line.
    EXPECT_FLOAT_EQ(character->transform().position().x, 0.0f);
    step(kMove / 2);
    EXPECT_NEAR(character->transform().position().z, 80.0f + (target.z - 80.0f) * 0.5f, 0.5f);
    EXPECT_EQ(headState(), "open_mounth");

    // The whole stack is eaten at once when the runner arrives; with an empty stack the level fails then.
    const int pulled =
        kMove / 2 + stepUntil([&] { return c.nodes > 0 ? stack->nodeCount() == 0 : results() > 0; }, kMove);
    EXPECT_NEAR(pulled, kMove, kSlack);
    EXPECT_EQ(stack->nodeCount(), 0);
    EXPECT_LT(glm::distance(character->transform().position(), target), 1e-3f);
    if (c.rise == 0.0f) {
        EXPECT_EQ(events->order, std::vector<std::string>{"failed from Runner"});
        EXPECT_FALSE(commandManager->busy());
        step(kPause + kRise);
        EXPECT_EQ(headState(), "sad");
        EXPECT_EQ(headY(), headStart) << "no rise";
        EXPECT_FALSE(blockNamed("B0").executed());
        EXPECT_EQ(results(), 1);
        return;
    }
    EXPECT_EQ(results(), 0);
    step(kSlack + 10);
    EXPECT_EQ(headState(), "chewing");

    // The pause is real time: at half speed it still lasts one second.
    platform::Time::setTimeScale(0.5f);
    const int paused = 12 + stepUntil([&] { return headY() > headStart; }, kPause + 20);
    EXPECT_NEAR(paused, kPause, kSlack);
    platform::Time::setTimeScale(1.0f);

    step(kRise / 2 - 1);
    EXPECT_GT(headY() - headStart, c.rise * 0.65f) << "out-sine: most of the way at half time";
    EXPECT_EQ(results(), 0);
    const int risen = kRise / 2 + stepUntil([&] { return results() > 0; }, kRise);
    EXPECT_NEAR(risen, kRise, kSlack);
    EXPECT_NEAR(headY() - headStart, c.rise, 1e-3f);
    EXPECT_EQ(events->order, std::vector<std::string>{"completed from Runner"});
    EXPECT_FALSE(commandManager->busy());
    step(20);
    EXPECT_EQ(headState(), "smile");
    EXPECT_EQ(results(), 1);
}

INSTANTIATE_TEST_SUITE_P(Nodes, LevelEndCommandTest,
                         ::testing::Values(Case{0, 0.0f}, Case{1, 7.0f}, Case{5, 23.0f}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::to_string(info.param.nodes) + "Nodes";
                         });

TEST(Command, TheBaseRefusesToRun) {
    Command<int, int> command;
    try {
        command.execute(1, {}, {});
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Command::execute] Execute method must be overrided!");
    }
}

TEST(LevelEndCommand, RunsOnlyOwnedByASharedPointerAndWithBothPartners) {
    LevelEndCommand loose;
    EXPECT_THROW(loose.execute({nullptr, nullptr, 4}, {}, {}), std::invalid_argument);
    Character* character = reinterpret_cast<Character*>(&loose);  // never touched: the check comes first
    ScorePlatform* platform = reinterpret_cast<ScorePlatform*>(&loose);
    try {
        loose.execute({character, platform, 4}, {}, {});
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[LevelEndCommand::execute] The command must be owned by a std::shared_ptr!");
    }
}

}  // namespace
