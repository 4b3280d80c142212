/*
 * Checks that the controller picks a field of view from the ratio of screen width to height and
 * writes it to the main camera once. Screen size and camera must be in place before the component
 * is added, because the results are read straight afterwards without a frame.
 */
#include "game/cameras/FOVController.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

class FOVControllerTest : public testing_support::EngineTest {
  protected:
    // The screen size is static state, so it is reset to keep it from leaking into other tests.
    void TearDown() override { platform::Screen::resetState(); }
};

TEST_F(FOVControllerTest, TheScreensShapeChoosesTheMainCamerasFieldOfViewOnce) {
    struct Case {
        int width, height;
        float expected;
    };
    // The cases sit on and around the limits, and both limits are inclusive: a ratio of exactly 9
    // / 19 still gives 65, and exactly 0.75 already gives 55. 1535 / 2048 is 0.7495 and stays at
    // 60.
    const Case cases[] = {
        {1080, 2340, 65.0f},  // 0.4615: a tall phone
        {900, 1900, 65.0f},   // exactly 9 / 19
        {1080, 1920, 60.0f},  // 0.5625
        {1535, 2048, 60.0f},  // just under 0.75
        {1536, 2048, 55.0f},  // 0.75: a tablet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        platform::Screen::setSize(c.width, c.height);
        SceneObject& lens = SceneObject::create("Main Camera");
        lens.setTag("MainCamera");
        auto& camera = lens.addComponent<platform::Camera>();
        auto& controller = SceneObject::create("FOV").addComponent<FOVController>();
        EXPECT_FLOAT_EQ(controller.currentFOV, c.expected);
        EXPECT_FLOAT_EQ(camera.fieldOfView, c.expected);
        EXPECT_FLOAT_EQ(controller.defaultFOV(), 60.0f);

        // Not followed afterwards.
        platform::Screen::setSize(1536, 1024);
        // The new size has a ratio of 1.5, and a frame is run so that a controller watching the
        // screen would have the chance to react.
        frames(1);
        EXPECT_FLOAT_EQ(camera.fieldOfView, c.expected);
        // Removes the tagged camera at once, so the next case finds its own camera under the
        // MainCamera tag and not this one.
        platform::Object::destroyImmediate(&lens);
    }
}

TEST_F(FOVControllerTest, WithoutAMainCameraOnlyTheChoiceIsKept) {
    platform::Screen::setSize(1080, 2340);
    // This camera has no MainCamera tag, so it keeps its 60 degrees although the controller has
    // chosen 65.
    auto& other = SceneObject::create("Other").addComponent<platform::Camera>();
    auto& controller = SceneObject::create("FOV").addComponent<FOVController>();
    EXPECT_FLOAT_EQ(controller.currentFOV, 65.0f);
    EXPECT_FLOAT_EQ(other.fieldOfView, 60.0f);
}

}  // namespace
