/*
 * Checks that a prop turns see-through while it stands between the camera and the runner, and
 * returns to its authored alpha afterwards. The fixture sets up a camera, a runner with a box for
 * a body and props made of a parent with box children; tests move the props and step frames. The
 * results are read from the alpha of the children's renderers. A fade takes several frames, so
 * tests step 20 for a finished one and a single frame to catch one under way.
 */
#include "game/cameras/PropFade.h"

#include <gtest/gtest.h>

#include "game/runner/Character.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace {

using platform::MeshRenderer;
using platform::SceneObject;

// A camera at (0, 2, -10) looking along +z at a runner (a 1 x 2 x 1 box) standing at the origin.
class PropFadeTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // Overlap is judged on the screen, so the tests fix its size.
        platform::Screen::setSize(540, 960);
        SceneObject& lens = SceneObject::create("Main Camera");
        lens.setTag("MainCamera");
        lens.addComponent<platform::Camera>();
        lens.transform().setPosition({0.0f, 2.0f, -10.0f});
        SceneObject& runner = SceneObject::create("Runner");
        runner.addComponent<Character>();
        SceneObject& body = SceneObject::create("Body", &runner.transform());
        // The centre at height 1 and the scale of 2 make the body reach from y 0 to 2, standing on
        // the ground.
        body.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        body.transform().setLocalScale({1.0f, 2.0f, 1.0f});
        body.addComponent<MeshRenderer>();
    }
    void TearDown() override { platform::Screen::resetState(); }

    // A prop of one box (2 x 3 x 0.5) at `position`, with an authored alpha of `alpha`.
    SceneObject& prop(glm::vec3 position, float alpha = 1.0f) {
        SceneObject& object = SceneObject::create("Prop");
        object.transform().setPosition(position);
        // The fade sits on the parent and the box on a child, so it has to reach renderers below
        // its own object.
        object.addComponent<PropFade>();
        SceneObject& bar = SceneObject::create("Bar", &object.transform());
        bar.transform().setLocalScale({2.0f, 3.0f, 0.5f});
        bar.addComponent<MeshRenderer>().color.a = alpha;
        return object;
    }
    static float alphaOf(SceneObject& object, int child = 0) {
        // The child at that index must carry a renderer; for a prop from prop(), index 0 is its
        // bar.
        return object.transform().child(child).sceneObject().getComponent<MeshRenderer>()->color.a;
    }
};

TEST_F(PropFadeTest, APropBetweenTheCameraAndTheRunnerFadesWhileThereAndComesBackAfter) {
    SceneObject& gate = prop({0.0f, 1.5f, -4.0f});
    // Depth decides here: seen from z -10, a prop at z 6 lies beyond the runner at z 0.
    SceneObject& behind = prop({0.0f, 1.5f, 6.0f});
    // At x 8 the 2 wide box covers 7 to 9, well beside the runner.
    SceneObject& aside = prop({8.0f, 1.5f, -4.0f});
    SceneObject& glass = prop({0.0f, 1.5f, -3.0f}, 0.5f);
    frames(20);
    EXPECT_NEAR(alphaOf(gate), 0.3f, 1e-4f) << "in front of the runner: see-through";
    // 0.5 * 0.3 = 0.15.
    EXPECT_NEAR(alphaOf(glass), 0.15f, 1e-4f) << "an authored alpha is scaled, not replaced";
    EXPECT_EQ(alphaOf(behind), 1.0f) << "behind the runner, though over him on the screen";
    EXPECT_EQ(alphaOf(aside), 1.0f) << "beside him on the screen";

    gate.transform().setPosition({8.0f, 1.5f, -4.0f});
    frames(1);
    EXPECT_GT(alphaOf(gate), 0.3f) << "out of the way it fades back over a few frames";
    EXPECT_LT(alphaOf(gate), 1.0f);
    frames(20);
    // Compared exactly: the fade must end on the authored value, not just near it.
    EXPECT_EQ(alphaOf(gate), 1.0f);
}

TEST_F(PropFadeTest, RenderersThePropTakesOnLaterFadeWithItAndKeepTheirOwnAlpha) {
    SceneObject& gate = prop({0.0f, 1.5f, -4.0f});
    // The gate is fully faded before the cone joins it.
    frames(20);
    SceneObject& cone = SceneObject::create("Cone", &gate.transform());
    cone.transform().setLocalPosition({0.5f, 0.0f, 0.0f});
    cone.addComponent<MeshRenderer>().color.a = 0.8f;
    frames(1);
    // The newcomer takes the current factor within one frame, 0.8 * 0.3 = 0.24, without a fade of
    // its own.
    EXPECT_NEAR(cone.getComponent<MeshRenderer>()->color.a, 0.8f * 0.3f, 1e-4f);
    // Taking the faded 0.3 for an authored alpha would scale it again, to 0.09.
    EXPECT_NEAR(alphaOf(gate), 0.3f, 1e-4f) << "the renderers taken before keep their faded alpha";
    gate.transform().setPosition({8.0f, 1.5f, -4.0f});
    frames(20);
    // The cone returns to 0.8, so its alpha was noted before it was first faded.
    EXPECT_NEAR(cone.getComponent<MeshRenderer>()->color.a, 0.8f, 1e-4f);
    EXPECT_EQ(alphaOf(gate), 1.0f);
}

}  // namespace
