// A score block's two animations: the pulse every passed block plays, and the premium mark, which
// does not add up with a pulse still running.

#include "game/flow/end/ScoreBlock.h"

#include <gtest/gtest.h>

#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

class ScoreBlockTest : public testing_support::EngineTest {
  protected:
    // Members are initialised in declaration order, whatever the order here: the object needs the
    // template, and the block and box need the object.
    ScoreBlockTest()
        : source(stack_test::parseTemplate(
              R"({"name": "Block", "components": [{"type": "ScoreBlock", "fields": {"_box": "Box"}}],
                  "children": [{"name": "Box", "transform": {"scale": [9, 3.8, 3]}}]})")),
          object(platform::Instantiator::instantiate(*source)),
          block(*object.getComponent<ScoreBlock>()),
          box(*object.transform().find("Box")) {}

    std::shared_ptr<const platform::Template> source;
    platform::SceneObject& object;
    ScoreBlock& block;
    platform::Transform& box;
};

TEST_F(ScoreBlockTest, APassedBlockWidensBy2Point5AndBackIn0Point2Seconds) {
    EXPECT_FALSE(block.executed());
    block.passed();
    EXPECT_TRUE(block.executed());
    // The box starts at 9 wide, so the peak is 9 + 2.5 = 11.5; y and z must not move.
    frames(6);  // 0.1 s: the widest
    EXPECT_NEAR(box.localScale().x, 11.5f, 1e-3f);
    EXPECT_FLOAT_EQ(box.localScale().y, 3.8f);
    EXPECT_FLOAT_EQ(box.localScale().z, 3.0f);
    frames(6);
    EXPECT_EQ(box.localScale(), glm::vec3(9.0f, 3.8f, 3.0f));
    // A pulse takes 12 frames, so 30 more are two and a half pulses: one that kept repeating would
    // be caught at its widest here.
    frames(30);
    EXPECT_EQ(box.localScale(), glm::vec3(9.0f, 3.8f, 3.0f)) << "two runs, there and back";
}

TEST_F(ScoreBlockTest, ThePremiumMarkDeepensBy2Point5AndStaysEvenRightAfterAPulse) {
    block.passed();
    // Half way out, the box is already off its resting width when the premium mark starts.
    frames(3);
    EXPECT_GT(box.localScale().x, 9.5f);
    block.playPremiumAnimation();
    frames(30);
    // Depth goes from 3 to 5.5 and stays, while x is back at exactly 9: the interrupted pulse
    // leaves no extra width behind.
    EXPECT_EQ(box.localScale(), glm::vec3(9.0f, 3.8f, 5.5f));
    EXPECT_TRUE(block.executed());
}

}  // namespace
