// The cream machine's nozzle: blend shape 0 runs 0 -> 100 -> 0 in 2 x _animationDuration seconds, again
// and again, from the level's set-up until the machine is destroyed.

#include "game/track/CreamMachine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animations.h"
#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/core/Log.h"
#include "tests/game/track/TrackTestSupport.h"

namespace {

class CreamMachineTest : public track_test::TrackTest {
  protected:
    // The shipped machine with legs of 0.5 s: 25 frames of 0.02 s each way.
    CreamMachine& machine() {
        parsed = stack_test::parseTemplate(R"({"template": "templates/track/CreamMachine.json",
            "components": [{"type": "CreamMachine", "fields": {"_animationDuration": 0.5}}]})");
        return *platform::Instantiator::instantiate(*parsed).getComponent<CreamMachine>();
    }
    std::shared_ptr<const platform::Template> parsed;
};

TEST_F(CreamMachineTest, BlendWeightRunsUpAndDownOverTwiceTheDurationAndRepeatsUntilDestroyed) {
    CreamMachine& cream = machine();
    platform::SkinnedMeshRenderer* nozzle = cream.skinnedMeshRenderer();
    ASSERT_NE(nozzle, nullptr);
    step(5);
    EXPECT_EQ(nozzle->blendShapeWeight(0), 0.0f) << "still until the level sets it up";

    cream.initialize(itemTable());
    // Frame k of a cycle of 50: 4 weight units a frame up for 25 frames, then down.
    for (int k = 1; k <= 150; ++k) {
        step();
        const int phase = k % 50;
        const float expected = 4.0f * static_cast<float>(phase <= 25 ? phase : 50 - phase);
        ASSERT_NEAR(nozzle->blendShapeWeight(0), expected, 0.05f) << "frame " << k;
    }
    EXPECT_TRUE(cream.pumping());

    const size_t running = platform::Animations::of(engine).runningCount();
    platform::Object::destroy(&cream.sceneObject());
    step();
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), running - 1);
}

TEST_F(CreamMachineTest, AMachineWithoutABlendShapeWarnsAndStaysStill) {
    parsed = stack_test::parseTemplate(
        R"({"name": "Bare", "components": [{"type": "CreamMachine", "fields": {"_type": "Cream"}}]})");
    auto& bare = *platform::Instantiator::instantiate(*parsed).getComponent<CreamMachine>();
    platform::LogCapture logs;
    bare.initialize(itemTable());
    EXPECT_EQ(logs.texts(platform::LogLevel::Warning),
              std::vector<std::string>{"[CreamMachine::initialize] 'Bare' has no skinned mesh with a blend "
                                       "shape; its nozzle stays still"});
    EXPECT_FALSE(bare.pumping());
}

}  // namespace
