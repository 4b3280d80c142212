/*
 * Checks the camera's view and projection matrices by projecting world points to normalized device
 * coordinates, where the visible range is -1 to 1 on each axis. toNdc does the projection for the
 * first three tests, which cover left and right, perspective and orthographic framing. The last
 * test compares view matrices directly.
 */
#include "platform/render/CameraData.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

// The division by w is what shrinks distant points in perspective; aspect is width over height.
glm::vec3 toNdc(const CameraData& camera, glm::vec3 world, float aspect = 1.0f) {
    const glm::vec4 clip = camera.projection(aspect) * camera.view() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(CameraDataTest, PlusXIsOnTheRightForEveryViewOfTheRoad) {
    struct Case {
        const char* name;
        glm::vec3 eye, target, up;
        float expectedSign;  // sign of the screen x of a point at +x from the target
    };
    const Case cases[] = {
        {"along +z", {0, 0, -10}, {0, 0, 0}, {0, 1, 0}, 1.0f},
        {"behind and above, along +z", {0, 6, -8}, {0, 0, 4}, {0, 1, 0}, 1.0f},
        {"from above, up +z", {0, 10, 0}, {0, 0, 0}, {0, 0, 1}, 1.0f},
        {"along -z", {0, 0, 10}, {0, 0, 0}, {0, 1, 0}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraData camera;
        camera.world = CameraData::lookAt(c.eye, c.target, c.up);
        const glm::vec3 ndc = toNdc(camera, c.target + glm::vec3(1, 0, 0));
        // Multiplying by the expected sign lets one comparison serve both directions, and the 0.05
        // margin rules out a point that is merely near the centre.
        EXPECT_GT(ndc.x * c.expectedSign, 0.05f);
        EXPECT_NEAR(toNdc(camera, c.target).x, 0.0f, 1e-5f);
        // The same pose is projected again without perspective, so handedness must not depend on
        // the projection.
        camera.orthographic = true;
        EXPECT_GT(toNdc(camera, c.target + glm::vec3(1, 0, 0)).x * c.expectedSign, 0.05f);
    }
}

TEST(CameraDataTest, PerspectiveUsesTheVerticalFieldOfViewAndAspect) {
    CameraData camera;
    camera.fieldOfView = 60.0f;
    // 60 degrees is the full vertical angle, so the top edge is at 10 x tan 30 = 5.77.
    const float d = 10.0f, top = d * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(toNdc(camera, {0, top, d}, 2.0f).y, 1.0f, 1e-5f);
    // Aspect 2 makes the view twice as wide as it is high, so the right edge is at 2 x 5.77.
    EXPECT_NEAR(toNdc(camera, {2.0f * top, 0, d}, 2.0f).x, 1.0f, 1e-5f);
    // Depth runs from -1 at the near plane to 1 at the far plane, the OpenGL clip range.
    EXPECT_NEAR(toNdc(camera, {0, 0, camera.nearPlane}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(toNdc(camera, {0, 0, camera.farPlane}).z, 1.0f, 1e-4f);
    EXPECT_LT(toNdc(camera, {0, 0, 5}).z, toNdc(camera, {0, 0, 50}).z);
}

TEST(CameraDataTest, OrthographicSizeIsHalfTheViewHeight) {
    CameraData camera;
    camera.orthographic = true;
    camera.orthographicSize = 4.0f;
    EXPECT_NEAR(toNdc(camera, {0, 4, 20}, 0.5f).y, 1.0f, 1e-5f);
    // Half height 4 times aspect 0.5 gives half width 2.
    EXPECT_NEAR(toNdc(camera, {2, 0, 20}, 0.5f).x, 1.0f, 1e-5f);
    EXPECT_NEAR(toNdc(camera, {0, 4, 200}, 0.5f).y, 1.0f, 1e-5f);  // no perspective shrink
}

TEST(CameraDataTest, ViewIgnoresTheScaleOfTheCameraTransform) {
    CameraData plain, scaled;
    plain.world = CameraData::lookAt({3, 2, -5}, {0, 0, 4});
    // glm::scale multiplies on the right, so it stretches the camera's axes and leaves its
    // position alone. A plain inverse of this matrix would carry the scale into the view.
    scaled.world = glm::scale(plain.world, glm::vec3(3.0f, 0.5f, 2.0f));
    const glm::vec3 point(1.0f, 2.0f, 6.0f);
    const glm::vec4 a = plain.view() * glm::vec4(point, 1.0f), b = scaled.view() * glm::vec4(point, 1.0f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f);
    EXPECT_NEAR(glm::length(scaled.forward()), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace platform
