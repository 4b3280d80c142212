/*
 * Checks a camera that keeps its place and turn tied to a target. At creation it is put on the
 * target; after that each step, run in the update, late or physics phase, adds the offset turned
 * with the target to the followed coordinates. On axes that are not followed it uses coordinates
 * taken at creation. Smoothing spreads a jump over many steps, and a gradual change of target
 * blends for one second before normal following takes over. Whether the camera gives a picture is
 * a separate switch that does not stop the following.
 */
#include "framework/cameras/BaseCamera.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CameraRig.h"
#include "framework/cameras/AudioListener.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"

namespace camera_test {
namespace {

using platform::SceneObject;
using platform::Transform;

// Moves its object one unit along +x in every update.
class Mover : public platform::Component {
  protected:
    void update() override { transform().translate({1.0f, 0.0f, 0.0f}); }
};

// Position and rotation go into the JSON as they are, so both must be arrays in text form;
// rotations are Euler angles in degrees.
std::string target(const std::string& name, const std::string& position,
                   const std::string& rotation = "[0, 0, 0]") {
    return R"({"name": ")" + name + R"(", "transform": {"position": )" + position + R"(, "rotation": )" +
           rotation + "}}";
}

class BaseCameraTest : public CameraRig {};

TEST_F(BaseCameraTest, CreationPlacesTheCameraOnItsTargetAndMakesItsTransitionTarget) {
    load({target("Target", "[1, 2, 3]", "[0, 90, 0]"),
          camera("Cam",
                 R"({"_target": "Target", "_positionOffset": [0, 1, -2], "_rotationOffset": [10, 0, 0]})")});
    const Transform& cam = object("Cam").transform();
    // The offset turns with the target: (0, 1, -2) turned a quarter about y is (-2, 1, 0).
    expectNear(cam.position(), {-1.0f, 3.0f, 3.0f});
    // The target's turn stands on the left, so the 10 degrees tilt about the target's own x axis;
    // the other order would tilt about the world's.
    EXPECT_LT(
        angleBetween(cam.rotation(), Transform::fromEuler({0, 90, 0}) * Transform::fromEuler({10, 0, 0})),
        1e-3f);
    ASSERT_NE(cam.find("__TransitionTarget_Cam"), nullptr);
    EXPECT_EQ(cam.childCount(), 1);
}

TEST_F(BaseCameraTest, UntrackedAxesKeepTheTargetsCreationTimeCoordinates) {
    struct Case {
        const char* flags;
        glm::vec3 followed;  // the target position the camera adds its turned offset to
    };
    // The target starts at (1, 0, 0), then moves to (4, 3, 10) and turns a quarter about y.
    const Case cases[] = {
        {R"("_followX": false, "_followY": false, "_followZ": false)", {1, 0, 0}},
        {R"("_followZ": true)", {1, 0, 10}},
        {R"("_followX": true, "_followY": true, "_followZ": true)", {4, 3, 10}},
    };
    // Flags left out count as false: the second row sets only z, and x and y stay at 1 and 0. In
    // the first row the camera ends at (1, 0, 0) + (-5, 2, 0) = (-4, 2, 0), although the target is
    // at (4, 3, 10).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        load({target("Target", "[1, 0, 0]"),
              camera("Cam", std::string(R"({"_target": "Target", "_positionOffset": [0, 2, -5], )") +
                                c.flags + "}")});
        Transform& t = object("Target").transform();
        t.setPositionAndRotation({4, 3, 10}, Transform::fromEuler({0, 90, 0}));
        frames(1);
        const Transform& cam = object("Cam").transform();
        // The offset (0, 2, -5) turned a quarter about y is (-5, 2, 0). It turns with the target
        // even when no axis is followed.
        expectNear(cam.position(), c.followed + glm::vec3(-5, 2, 0));
        EXPECT_LT(angleBetween(cam.rotation(), t.rotation()), 1e-3f);
        clear();
    }
}

TEST_F(BaseCameraTest, ANewTargetKeepsTheFirstTargetsCreationCoordinatesOrZeroWithoutOne) {
    load({target("A", "[2, 4, 0]"), target("B", "[7, 5, 3]"),
          camera("WithA", R"({"_target": "A", "_followZ": true})"), camera("Late", R"({"_followZ": true})")});
    Transform& b = object("B").transform();
    // The instant change swaps the target but not the stored coordinates: WithA keeps x = 2 and y
    // = 4 from A and takes only z = 3 from B.
    follow("WithA").changeTarget(&b);
    follow("Late").changeTarget(&b);
    frames(1);
    expectNear(object("WithA").transform().position(), {2, 4, 3});
    expectNear(object("Late").transform().position(), {0, 0, 3});
}

TEST_F(BaseCameraTest, EachCameraStepsInItsChosenPhaseAndOnlyWhileFollowing) {
    const std::string flags = R"("_target": "Target", "_followX": true, "_followY": true, "_followZ": true)";
    load({target("Target", "[0, 0, 0]"), camera("Every", "{" + flags + "}"),
          camera("Late", "{" + flags + R"(, "_updateMethod": "Late"})"),
          camera("Fixed", "{" + flags + R"(, "_updateMethod": "Fixed"})")});
    // Added last, so its update runs after the cameras' updates.
    object("Target").addComponent<Mover>();
    auto x = [](const char* name) { return object(name).transform().position().x; };

    frames(1, 0.015f);  // shorter than a physics step: no physics step yet
    // Every steps before the target moves and reads 0, Late steps after it and reads 1. Every is
    // one move behind in the next frame too.
    EXPECT_FLOAT_EQ(x("Every"), 0.0f);
    EXPECT_FLOAT_EQ(x("Late"), 1.0f);
    EXPECT_FLOAT_EQ(x("Fixed"), 0.0f);

    frames(1, 0.015f);  // 0.03 s accumulated: one physics step, after the frame's updates
    EXPECT_FLOAT_EQ(x("Every"), 1.0f);
    EXPECT_FLOAT_EQ(x("Late"), 2.0f);
    EXPECT_FLOAT_EQ(x("Fixed"), 2.0f);

    // While Late is stopped the target goes on to 3. Once started again, Late takes the target's
    // place, by then 4, in a single step and does not glide there.
    follow("Late").stopFollow();
    frames(1, 0.015f);
    EXPECT_FLOAT_EQ(x("Late"), 2.0f);
    follow("Late").startFollow();
    frames(1, 0.015f);
    EXPECT_FLOAT_EQ(x("Late"), 4.0f);
}

TEST_F(BaseCameraTest, SmoothingApproachesAJumpOverSeveralFramesWhereDirectFollowingJumps) {
    const std::string flags = R"("_target": "Target", "_followX": true, "_followY": true, "_followZ": true)";
    load({target("Target", "[0, 0, 0]"), camera("Direct", "{" + flags + "}"),
          camera("Smooth", "{" + flags + R"(, "_useSmooth": true, "_smoothTime": 0.1})")});
    Transform& t = object("Target").transform();
    t.setPositionAndRotation({10, 0, 0}, Transform::fromEuler({0, 90, 0}));
    const Transform& smooth = object("Smooth").transform();

    frames(1);
    EXPECT_FLOAT_EQ(object("Direct").transform().position().x, 10.0f);
    // A fixed fraction of the turn per step: 1/60 s over the default 0.5 s is 1/30 of the quarter turn.
    EXPECT_NEAR(angleBetween(smooth.rotation(), glm::quat(1, 0, 0, 0)), 3.0f, 1e-2f);
    float gap = 10.0f - smooth.position().x;
    EXPECT_GT(gap, 0.5f);
    EXPECT_LT(gap, 10.0f);
    // The gap must shrink in each step and stay above 0: the camera comes nearer without passing
    // the target.
    for (int i = 0; i < 5; ++i) {
        frames(1);
        const float next = 10.0f - smooth.position().x;
        EXPECT_LT(next, gap);
        EXPECT_GT(next, 0.0f);
        gap = next;
    }
    EXPECT_GT(gap, 0.5f);  // a tenth of a second in: still on its way
    // That makes 60 frames since the jump, one second or ten smoothing times, which is enough to
    // come within 0.01.
    frames(54);
    EXPECT_NEAR(smooth.position().x, 10.0f, 0.01f);

    follow("Smooth").setSmoothFollow(false);
    frames(1);
    EXPECT_FLOAT_EQ(smooth.position().x, 10.0f);
    EXPECT_LT(angleBetween(smooth.rotation(), t.rotation()), 1e-3f);
}

TEST_F(BaseCameraTest, AGradualChangeOfTargetLastsOneSecondAndEndsExactlyOnAStillTarget) {
    const std::string flags = R"("_followX": true, "_followY": true, "_followZ": true)";
    load({target("A", "[0, 0, 0]"), target("B", "[10, 0, 0]", "[0, 90, 0]"),
          camera("Cam", R"({"_target": "A", "_positionOffset": [0, 0, -4], )" + flags + "}")});
    Transform& b = object("B").transform();
    const Transform& cam = object("Cam").transform();
    follow("Cam").changeTarget(&b, false);

    // Quarter-second steps: the blend factor is the seconds accumulated before each step.
    const float expectedX[] = {0.0f, 2.5f, 5.0f, 7.5f};
    for (float x : expectedX) {
        frames(1, 0.25f);
        // x / 10 gives back the blend factor, since the path runs from 0 to 10. The offset turns
        // with the part of the turn done so far: at x = 5 it is turned by 45 degrees.
        const glm::quat turn = glm::slerp(glm::quat(1, 0, 0, 0), b.rotation(), x / 10.0f);
        expectNear(cam.position(), glm::vec3(x, 0, 0) + turn * glm::vec3(0, 0, -4), 1e-4f);
    }
    frames(1, 0.25f);  // one second accumulated: on the new target, exactly
    EXPECT_EQ(cam.position(), b.position() + b.rotation() * glm::vec3(0, 0, -4));
    EXPECT_EQ(cam.rotation(), b.rotation());

    // From here on the camera follows the new target itself.
    b.setPosition({12, 0, 0});
    frames(1, 0.25f);
    EXPECT_EQ(cam.position(), b.position() + b.rotation() * glm::vec3(0, 0, -4));
}

TEST_F(BaseCameraTest, AGradualChangeChasesAMovingTargetAndASecondOneStartsWhereTheCameraIs) {
    const std::string flags = R"("_followX": true, "_followY": true, "_followZ": true)";
    load({target("A", "[0, 0, 0]"), target("B", "[10, 0, 0]"), target("C", "[0, 0, 20]"),
          camera("Cam", R"({"_target": "A", )" + flags + "}")});
    Transform& b = object("B").transform();
    const Transform& cam = object("Cam").transform();
    follow("Cam").changeTarget(&b, false);
    // The factors of the two steps are 0 and 0.25, so x = 0.25 * 10 = 2.5. The step after them has
    // factor 0.5 and reads the target's new place: 0.5 * 30 = 15.
    frames(2, 0.25f);
    expectNear(cam.position(), {2.5f, 0, 0});
    b.setPosition({30, 0, 0});
    frames(1, 0.25f);  // half way to where the target is now
    expectNear(cam.position(), {15.0f, 0, 0});

    // This replaces the blend under way. The new one starts from the camera's present place with
    // its factor back at 0; a quarter second later x = 0.75 * 15 = 11.25 and z = 0.25 * 20 = 5.
    follow("Cam").changeTarget(&object("C").transform(), false);
    frames(1, 0.25f);  // factor 0: no jump
    expectNear(cam.position(), {15.0f, 0, 0});
    frames(1, 0.25f);
    expectNear(cam.position(), {11.25f, 0, 5.0f});
}

TEST_F(BaseCameraTest, AGradualChangeWithoutACurrentTargetIsAProgrammingError) {
    load({target("B", "[10, 0, 0]"), camera("Cam", "{}")});
    try {
        follow("Cam").changeTarget(&object("B").transform(), false);
        // FAIL returns from the test, so the lines after the catch run only once the expected
        // throw has happened.
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[BaseCamera::changeTarget] A gradual change needs a current target!");
    }
    // Nothing happened: an instant change still works.
    follow("Cam").changeTarget(&object("B").transform());
    frames(1);
    EXPECT_FLOAT_EQ(object("Cam").transform().position().x, 0.0f);  // x not followed: creation-time 0
}

TEST_F(BaseCameraTest, OutputSwitchesCameraAndListenerWhileFollowingGoesOn) {
    load({target("Target", "[0, 0, 0]"), camera("Cam", R"({"_target": "Target", "_followX": true})", 45.0f)});
    FollowCamera& cam = follow("Cam");
    SceneObject& o = object("Cam");
    EXPECT_FLOAT_EQ(cam.FOV(), 45.0f);
    cam.setFOV(70.0f);
    EXPECT_FLOAT_EQ(o.getComponent<platform::Camera>()->fieldOfView, 70.0f);

    // The switch acts on the camera and listener components; the following component keeps
    // stepping, so the object still reaches x = 3.
    cam.disableCamera();
    EXPECT_FALSE(o.getComponent<platform::Camera>()->enabled());
    EXPECT_FALSE(o.getComponent<Morv::AudioListener>()->enabled());
    object("Target").transform().setPosition({3, 0, 0});
    frames(1);
    EXPECT_FLOAT_EQ(o.transform().position().x, 3.0f);

    cam.enableCamera();
    EXPECT_TRUE(o.getComponent<platform::Camera>()->enabled());
    EXPECT_TRUE(o.getComponent<Morv::AudioListener>()->enabled());
}

}  // namespace
}  // namespace camera_test
