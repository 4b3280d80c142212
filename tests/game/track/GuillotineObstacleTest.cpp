// The guillotine's swing, and its blade's trigger swinging with it.

#include "game/track/GuillotineObstacle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Time.h"
#include "tests/game/track/TrackTestSupport.h"

namespace {

// An angle in degrees brought into (-180, 180].
float signedDegrees(float degrees) {
    // Brings a read-back angle to the signed form the expectations use: 315 becomes -45, while 45
    // stays as it is.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

class GuillotineObstacleTest : public track_test::TrackTest {};

TEST_F(GuillotineObstacleTest, ADefaultBladeStandsAtPlus45At0Point5SecondsAndMinus45At1Point5) {
    auto parsed = stack_test::parseTemplate(
        R"({"name": "Pendulum", "transform": {"rotation": [10, 20, 0]}, "components": [{"type": "GuillotineObstacle"}]})");
    // The component has no fields in the template, so the angles checked below come from its
    // defaults.
    platform::Transform& pendulum = platform::Instantiator::instantiate(*parsed).transform();
    while (platform::Time::time() < 0.5f - 1e-4f) step();
    // The loop above stops 1e-4 early on purpose: summed frame times can land a hair under 0.5,
    // and a plain comparison would then run one frame too many.
    EXPECT_NEAR(platform::Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(signedDegrees(pendulum.localEulerAngles().z), 45.0f, 0.01f);
    while (platform::Time::time() < 1.5f - 1e-4f) step();
    EXPECT_NEAR(signedDegrees(pendulum.localEulerAngles().z), -45.0f, 0.01f);
    // The look-ahead gives the angles the swing reaches.
    const auto& blade = *pendulum.sceneObject().getComponent<GuillotineObstacle>();
    EXPECT_NEAR(blade.angleAt(0.5f), 45.0f, 0.01f);
    EXPECT_NEAR(blade.angleAt(1.5f), -45.0f, 0.01f);
    EXPECT_NEAR(blade.angleAt(platform::Time::time()), signedDegrees(pendulum.localEulerAngles().z), 0.01f);
    EXPECT_NEAR(pendulum.localEulerAngles().x, 10.0f, 0.01f) << "x and y stay";
    EXPECT_NEAR(pendulum.localEulerAngles().y, 20.0f, 0.01f);
}

TEST_F(GuillotineObstacleTest, TheShippedBladeCutsOnlyNearTheBottomOfItsSwing) {
    auto nodes = addRow(1);
    // The Ref turns false once the node is destroyed, which the raw pointer in nodes cannot show;
    // the loop below ends on it.
    platform::Ref<StackNode> node(nodes[0]);
    // At 0.45 s the blade is out to the side (+40 degrees) and climbing; it comes back through the middle
    // at 1 s.
    while (platform::Time::time() < 0.45f) step();
    platform::SceneObject& guillotine = place("Guillotine", {0.0f, 0.0f, nodes[0]->position().z});
    platform::Transform& blade = *guillotine.transform().find("Pendulum/Blade");
    while (platform::Time::time() < 0.7f) step();
    ASSERT_TRUE(node) << "the blade passed above the node";

    float bladeX = 0.0f;
    // The 2 s bound ends the loop if the blade never cuts, so the test fails at the assertion
    // below and does not hang.
    while (node && platform::Time::time() < 2.0f) {
        step();
        // Read after each step, so when the loop ends bladeX is the blade's x in the very frame
        // the node was lost.
        bladeX = blade.position().x;
    }
    ASSERT_FALSE(node);
    // The window lies around the pass through the middle at 1 s; a cut on the way out would have
    // come before 0.7 s and failed the earlier assertion.
    EXPECT_GT(platform::Time::time(), 0.75f);
    EXPECT_LT(platform::Time::time(), 1.05f);
    EXPECT_LT(std::abs(bladeX), 2.0f) << "cut as the blade came down over the middle";
}

}  // namespace
