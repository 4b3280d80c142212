// The wheel saw turns its blade, and the blade's trigger turns with it: what it touches depends on its pose.

#include "game/track/WheelsawObstacle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/track/TrackTestSupport.h"

namespace {

class WheelsawObstacleTest : public track_test::TrackTest {};

TEST_F(WheelsawObstacleTest, TheBladeTurnsAboutItsOwnZAndItsTriggerTurnsWithIt) {
    auto parsed = stack_test::parseTemplate(R"({"template": "templates/track/Wheelsaw.json",
        "components": [{"type": "WheelsawObstacle", "fields": {"_agularSpeed": 90}}]})");
    platform::SceneObject& saw = platform::Instantiator::instantiate(*parsed);
    platform::Transform& blade = *saw.transform().find("Blade");
    const glm::vec3 axis = blade.forward();
    const glm::vec3 up = blade.up();

    // A probe 1.2 units above the hub: clear of the square blade's top side (1.0), inside the circle its
    // corners sweep (1.41). It is touched once a corner has turned up far enough, well before 45 degrees.
    auto& probe = platform::SceneObject::create("Probe");
    probe.addComponent<platform::Rigidbody>().isKinematic = true;
    probe.addComponent<platform::BoxCollider>().size = glm::vec3(0.05f);
    probe.transform().setPosition(blade.position() + up * 1.2f);
    step(2);
    EXPECT_EQ(physics.contactCount(), 0) << "the probe sits above the blade's side";

    step(25);
    const float turned = glm::degrees(std::acos(std::clamp(glm::dot(up, blade.up()), -1.0f, 1.0f)));
    EXPECT_NEAR(turned, 90.0f * 27 * kStep, 0.5f) << "a quarter turn per second";
    EXPECT_LT(glm::length(blade.forward() - axis), 1e-4f) << "about its own z axis";
    EXPECT_EQ(physics.contactCount(), 1);
}

}  // namespace
