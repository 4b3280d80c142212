// The score platform: its trigger, the blocks the rising head passes, the camera switches of the
// sequence, the content checks, and the authored platform every level ends at.

#include "game/flow/end/ScorePlatform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/utility/TargetPoint.h"
#include "platform/animation/Ease.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/validation/ContentValidator.h"
#include "tests/game/flow/end/EndTestSupport.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using end_test::block;
using platform::SceneObject;

class ScorePlatformTest : public end_test::EndTest {
  protected:
    platform::Transform& transitionCamera() {
        return cameraManager->bringCamera(CameraType::Transition).transform();
    }
};

TEST_F(ScorePlatformTest, OnlyTheRunnerEndsTheLevelAndOnlyTheFirstTime) {
    makePlatform({block("B0", 0)}, {"B0"});
    step();
    giveRunnerACollider();
    runner->transform().setPosition({0.0f, 0.0f, 80.0f});
    // A row of 20 reaches 34 units ahead of the runner: its front passes through the trigger at z 105.
    const std::vector<StackNode*> nodes = addRow(20);
    step(30);
    ASSERT_GT(nodes.back()->transform().position().z, 106.0f);
    EXPECT_EQ(events->ended, 0) << "the row's nodes do not end the level";
    EXPECT_FALSE(platform().isTriggeredAlready());
    EXPECT_FALSE(commandManager->busy());

    runnerIntoTrigger();
    EXPECT_EQ(events->ended, 1);
    EXPECT_TRUE(platform().isTriggeredAlready());
    EXPECT_TRUE(commandManager->busy()) << "the platform's END_OF_LEVEL starts the sequence";
    // Leaving and coming back sends nothing more.
    runner->transform().setPosition({0.0f, 0.0f, 90.0f});
    step(2);
    runnerIntoTrigger();
    EXPECT_EQ(events->ended, 1);
}

// One node: the head rises by 7, from y 0 to y 7. "Top" stands exactly there, "Above" just over it.
// The blocks are listed out of height order, and three premium blocks stand at one height, so they pop
// in one frame, in the order they are listed.
TEST_F(ScorePlatformTest, BlocksPopWhenTheHeadReachesThemInAnyOrderUpToExactlyTheTop) {
    makePlatform({block("Top", 7.0f), block("Above", 7.01f), block("Low", 1.0f), block("P0", 3.0f, true),
                  block("P1", 3.0f, true), block("P2", 3.0f, true)},
                 {"Top", "P0", "P2", "Above", "P1", "Low"});
    step();
    addRow(1);
    reachRoadEnd();
    // Until the rise nothing pops; the lowest block first, though it is listed last.
    const int beforeLow = stepUntil([&] { return blockNamed("Low").executed(); }, 400);
    EXPECT_GT(beforeLow, 150) << "no block pops before the rise";
    EXPECT_LE(beforeLow, 400);
    EXPECT_GE(headY(), 1.0f);
    EXPECT_FALSE(blockNamed("P0").executed());
    EXPECT_FALSE(blockNamed("Top").executed());
    stepUntil([&] { return blockNamed("P0").executed(); }, 100);
    EXPECT_TRUE(blockNamed("P1").executed() && blockNamed("P2").executed()) << "one frame for one height";
    EXPECT_EQ(platform().premiumBlockIndex(), 3);
    EXPECT_EQ(platform().latestPremiumScoreBlock(), &blockNamed("P1")) << "the last of them in the list";
    EXPECT_FALSE(blockNamed("Top").executed());
    EXPECT_TRUE(platform().checkForBlocks());

    stepUntil([&] { return events->completed > 0; }, 300);
    EXPECT_FLOAT_EQ(headY(), 7.0f);
    EXPECT_TRUE(blockNamed("Top").executed()) << "a block exactly at the final height is passed";
    EXPECT_FALSE(blockNamed("Above").executed());
    EXPECT_FALSE(platform().checkForBlocks());
    // The premium mark is the latest premium block's alone: its box grows 2.5 deep and stays.
    step(10);
    auto depth = [&](const std::string& name) {
        return platformObject->transform().find("Column/" + name + "/Box")->localScale().z;
    };
    EXPECT_FLOAT_EQ(depth("P1"), 3.5f);
    EXPECT_FLOAT_EQ(depth("P0"), 1.0f);
    EXPECT_FLOAT_EQ(depth("P2"), 1.0f);
    EXPECT_FLOAT_EQ(depth("Low"), 1.0f);
}

TEST_F(ScorePlatformTest, ARiseWithoutAPremiumBlockCompletesWithoutThePremiumMark) {
    makePlatform({block("B0", 0.0f), block("B1", 4.0f)}, {"B0", "B1"});
    step();
    addRow(1);
    reachRoadEnd();
    stepUntil([&] { return events->completed > 0; }, 400);
    EXPECT_EQ(events->completed, 1);
    EXPECT_TRUE(blockNamed("B0").executed() && blockNamed("B1").executed());
    EXPECT_EQ(platform().latestPremiumScoreBlock(), nullptr);
    EXPECT_EQ(platform().premiumBlockIndex(), 0);
}

// The cameras stand still: Main at z 0, EndGame at z 10, EndGameComplete at y 10, so the transition
// camera's place shows each blend's progress and ease.
TEST_F(ScorePlatformTest, TheCameraBlendsOutCubicToTheEndGameCameraThenLinearlyToTheCompleteOne) {
    makePlatform({block("B0", 0.0f)}, {"B0"});
    step();
    addRow(1);
    reachRoadEnd();
    EXPECT_EQ(currentCamera(), CameraType::EndGame);
    step(48);  // progress 48 x 0.02 / 1.9
    const float eased = platform::evaluate(platform::Ease::OutCubic, 48 * 0.02f / 1.9f);
    EXPECT_NEAR(transitionCamera().position().z, 10.0f * eased, 0.05f);
    EXPECT_TRUE(cameraManager->busy());
    const int blended = 48 + stepUntil([&] { return !cameraManager->busy(); }, 100);
    EXPECT_NEAR(blended, 95, 2) << "1.9 s";
    EXPECT_TRUE(cameraManager->bringCamera(CameraType::EndGame).camera()->enabled());

    stepUntil([&] { return currentCamera() == CameraType::EndGameComplete; }, 200);
    EXPECT_GT(headY(), -1.0f);
    step(12);
    const glm::vec3 midway = transitionCamera().position();
    EXPECT_NEAR(midway.y + midway.z, 10.0f, 1e-3f) << "on the straight line between the two cameras";
    EXPECT_NEAR(midway.y, 5.0f, 0.5f) << "linear: half way at half time";
    const int second = 12 + stepUntil([&] { return !cameraManager->busy(); }, 100);
    EXPECT_NEAR(second, 25, 2) << "0.5 s";
    EXPECT_TRUE(cameraManager->bringCamera(CameraType::EndGameComplete).camera()->enabled());
}

TEST(ScorePlatformContent, TheValidatorNamesALevelWithoutAPlatformAndAPlatformMissingItsParts) {
    storage_test::TempDir folder;
    const std::string head = R"({"name": "Head", "components": [{"type": "Head"}]})";
    folder.put("templates/levels/Ends.json",
               R"({"name": "Ends", "components": [{"type": "Level"}], "children": [{"name": "Platform",
                   "components": [{"type": "ScorePlatform", "fields": {"_targetPosition": "Platform/Head",
                     "_head": "Platform/Head"}}], "children": [)" +
                   head + "]}]}");
    folder.put("templates/levels/Open.json", R"({"name": "Open", "components": [{"type": "Level"}]})");
    // A platform on an inactive object does not count.
    folder.put("templates/levels/Hidden.json",
               R"({"name": "Hidden", "components": [{"type": "Level"}], "children": [{"name": "Platform",
                   "active": false, "components": [{"type": "ScorePlatform", "fields": {"_targetPosition": "Platform",
                     "_head": "Platform/Head"}}], "children": [)" +
                   head + "]}]}");
    folder.put("templates/Bare.json", R"({"name": "Bare", "components": [{"type": "ScorePlatform"}]})");
    folder.put(
        "templates/Headless.json",
        R"({"name": "Headless", "components": [{"type": "ScorePlatform", "fields": {"_targetPosition": ""}}]})");
    folder.put("scenes/Game.json",
               R"({"objects": [{"name": "Managers", "components": [{"type": "CommandManager"}]}]})");
    EXPECT_EQ(
        platform::validateContent(folder.path()),
        (std::vector<std::string>{
            "templates/Bare.json: object Bare: a target transform in _targetPosition",
            "templates/Headless.json: object Headless: a Head in _head",
            "templates/levels/Hidden.json: object Hidden: a ScorePlatform on an active object below the "
            "level",
            "templates/levels/Open.json: object Open: a ScorePlatform on an active object below the level",
            "scenes/Game.json: object Managers: a ConfigSO data asset in _configSO",
        }));
}

// The multiplier is that of the highest block popped, whatever the list's order: a rise beyond the
// column's top reaches the top block, and a column without blocks, or a rise before any block, gives 1.
TEST_F(ScorePlatformTest, TheHighestBlockPoppedGivesTheMultiplierAlsoWhenTheRiseOvershootsTheColumn) {
    makePlatform({block("B2", 2.0f, false, 3), block("B0", 0.0f, false, 1), block("B1", 1.0f, true, 2)},
                 {"B2", "B0", "B1"});
    step();
    EXPECT_EQ(platform().reachedBlock(), nullptr);
    EXPECT_EQ(platform().reachedMultiplier(), 1);
    addRow(5);  // a rise of 23 units over a column 2 units high
    reachRoadEnd();
    stepUntil([&] { return events->completed > 0; }, 700);
    ASSERT_EQ(events->completed, 1);
    EXPECT_EQ(platform().reachedBlock(), &blockNamed("B2"));
    EXPECT_EQ(platform().reachedMultiplier(), 3);
}

TEST_F(ScorePlatformTest, AColumnWithoutBlocksGivesTheMultiplierOne) {
    makePlatform({}, {});
    step();
    addRow(2);
    reachRoadEnd();
    stepUntil([&] { return events->completed > 0; }, 700);
    ASSERT_EQ(events->completed, 1);
    EXPECT_EQ(platform().reachedBlock(), nullptr);
    EXPECT_EQ(platform().reachedMultiplier(), 1);
}

// The platform the levels nest: a column of at least 30 blocks from the floor up, a premium block at
// least every fifth, in a colour no normal block has; the head on it, the target point in front of it on
// the middle line (the sequence puts the runner on x 0 first), and the trigger between the two.
class ScorePlatformTemplate : public testing_support::EngineTest {};

TEST_F(ScorePlatformTemplate, HasATallColumnWithPremiumBlocksTheHeadAndATargetPointInFront) {
    SceneObject& root = platform::Instantiator::instantiate("templates/end/ScorePlatform.json");
    ScorePlatform& stage = *root.getComponent<ScorePlatform>();
    const auto& blocks = stage.blocks();
    ASSERT_GE(blocks.size(), 30u);
    float lastY = -1.0f;
    int sincePremium = 0;
    std::set<std::vector<float>> normalColours, premiumColours;
    for (const auto& entry : blocks) {
        ScoreBlock* block = entry.get();
        ASSERT_NE(block, nullptr);
        const float y = block->transform().position().y;
        EXPECT_GT(y, lastY) << "listed from the floor up";
        lastY = y;
        const glm::vec4 colour = block->sceneObject().getComponentInChildren<platform::MeshRenderer>()->color;
        const std::vector<float> rgb{colour.r, colour.g, colour.b};
        if (block->type() == ScoreBlockType::Premium) {
            premiumColours.insert(rgb);
            sincePremium = 0;
        } else {
            normalColours.insert(rgb);
            EXPECT_LT(++sincePremium, 5) << "a premium block at least every fifth";
        }
    }
    EXPECT_FLOAT_EQ(blocks.front()->transform().position().y, 0.0f) << "the first block pops for one node";
    // Block k, counted from the floor, stands for the multiplier k + 1 (x1, x2, ...).
    for (size_t k = 0; k < blocks.size(); ++k) EXPECT_EQ(blocks[k]->multiplier(), static_cast<int>(k) + 1);
    EXPECT_FALSE(premiumColours.empty());
    for (const auto& colour : premiumColours) EXPECT_EQ(normalColours.count(colour), 0u);

    ASSERT_NE(stage.head(), nullptr);
    const glm::vec3 head = stage.head()->transform().position();
    auto* point = root.transform().find("TargetPoint")->sceneObject().getComponent<Morv::TargetPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(stage.targetPosition(), &point->transform());
    EXPECT_EQ(point->worldPosition().x, 0.0f);
    EXPECT_LT(point->worldPosition().z, head.z);
    auto* trigger = root.getComponent<platform::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_GT(trigger->center.z, point->worldPosition().z);
    EXPECT_LT(trigger->center.z, head.z);
}

}  // namespace
