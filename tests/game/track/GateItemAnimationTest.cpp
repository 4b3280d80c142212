// The display swing: y Euler angle sin(time * speed) * angle, x and z kept.

#include "game/track/GateItemAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

// An angle in degrees brought into (-180, 180].
float signedDegrees(float degrees) {
    // fmod keeps the sign of its input, so both ends need a correction: 350 becomes -10, -190
    // becomes 170, and -180 itself becomes 180.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

class GateItemAnimationTest : public testing_support::EngineTest {};

TEST_F(GateItemAnimationTest, SwingsAboutTheLocalVerticalAndKeepsTheOtherAngles) {
    auto parsed = stack_test::parseTemplate(R"({"name": "Model", "transform": {"rotation": [15, 0, -10]},
        "components": [{"type": "GateItemAnimation", "fields": {"_angularSpeed": 90, "_angle": 30}}]})");
    platform::Transform& model = platform::Instantiator::instantiate(*parsed).transform();
    for (int i = 1; i <= 120; ++i) {
        engine.step(kFrame);
        // The authored 90 degrees per second is pi/2 radians per second, so the swing peaks at 30
        // degrees after 1 s and is back at 0 after 2 s.
        const float expected = std::sin(platform::Time::time() * std::numbers::pi_v<float> / 2.0f) * 30.0f;
        const glm::vec3 euler = model.localEulerAngles();
        ASSERT_NEAR(signedDegrees(euler.y), expected, 0.01f) << "frame " << i;
        ASSERT_NEAR(euler.x, 15.0f, 0.01f);
        // An authored -10 may read back as 350, so z is wrapped before the comparison; x is 15 and
        // needs no wrapping.
        ASSERT_NEAR(signedDegrees(euler.z), -10.0f, 0.01f);
    }
}

}  // namespace
