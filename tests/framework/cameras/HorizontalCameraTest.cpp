/*
 * Checks that a horizontal view setting is turned into the vertical one the camera holds, for
 * screens of different shapes. Each test installs a null render device of a chosen size, steps
 * frames so the camera picks up the new aspect, and compares field of view and orthographic size.
 */
#include "framework/cameras/HorizontalCamera.h"

#include <gtest/gtest.h>

#include <memory>

#include "CameraRig.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/NullRenderDevice.h"

namespace camera_test {
namespace {

using platform::SceneObject;

// The cameras draw into a screen of the given size, so their aspect is its width / height.
class HorizontalCameraTest : public CameraRig {
  protected:
    // Detaches the render system while the engine still exists; the fixture's own members die
    // before those of its base.
    void TearDown() override { useScreen(nullptr); }

    void useScreen(const glm::ivec2* size) {
        // Teardown runs in reverse of setup: the engine lets go of the system, then the system
        // goes before the device it was built on.
        if (system) engine.removeSystem(*system);
        system.reset();
        device.reset();
        if (!size) return;
        device = std::make_unique<platform::NullRenderDevice>(*size);
        system = std::make_unique<platform::RenderSystem>(*device);
        engine.addSystem(*system);
    }

    std::unique_ptr<platform::NullRenderDevice> device;
    std::unique_ptr<platform::RenderSystem> system;
};

TEST_F(HorizontalCameraTest, KeepsTheHorizontalViewAsTheAspectChanges) {
    const glm::ivec2 portrait{500, 1000};
    useScreen(&portrait);
    SceneObject& o = SceneObject::create("Cam");
    auto& camera = o.addComponent<platform::Camera>();
    auto& horizontal = o.addComponent<Morv::HorizontalCamera>();
    // Enabled before anything was drawn: the camera's first aspect, 540 / 960.
    EXPECT_FLOAT_EQ(horizontal.lastAppliedAspect(), 540.0f / 960.0f);

    frames(2);  // drawn at 0.5, then followed in the next update
    EXPECT_FLOAT_EQ(horizontal.lastAppliedAspect(), 0.5f);
    // 2 * atan(tan(30°) / 0.5) = 98.2132°, and the orthographic size is 5 / 0.5 = 10.
    EXPECT_NEAR(camera.fieldOfView, 98.2132f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 10.0f);

    const glm::ivec2 square{800, 800};
    useScreen(&square);
    frames(2);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);

    // A new setting applies at once.
    horizontal.setFieldOfView(90.0f);
    EXPECT_NEAR(camera.fieldOfView, 90.0f, 1e-4f);
    horizontal.setOrthographicSize(3.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.0f);
}

TEST_F(HorizontalCameraTest, TheVerticalViewStaysWithinItsAuthoredBounds) {
    const glm::ivec2 tall{300, 1000};
    useScreen(&tall);
    load({R"({"name": "Lens", "components": [{"type": "Camera"}]})",
          R"({"name": "Rig", "components": [{"type": "Morv.HorizontalCamera", "fields": {
              "m_camera": "Lens", "m_fieldOfView": 70, "_fovMinMax": [20, 90]}}]})"});
    frames(2);
    // At aspect 0.3, 70° across would need about 134° vertically, so the upper bound of 90 wins.
    EXPECT_FLOAT_EQ(object("Lens").getComponent<platform::Camera>()->fieldOfView, 90.0f);
}

}  // namespace
}  // namespace camera_test
