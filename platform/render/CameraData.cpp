/*
 * Turns a camera's world matrix and lens settings into the view and projection matrices of a
 * left-handed scene, inverting the world matrix only after its axes are brought to unit length.
 */
#include "platform/render/CameraData.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace platform {

namespace {
glm::mat4 withoutScale(const glm::mat4& m) {
    glm::mat4 out = m;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 axis(m[i]);
        const float length = glm::length(axis);
        // An axis of length zero is kept as it is, since dividing by its length would spread NaN
        // through the matrix.
        if (length > 0.0f) out[i] = glm::vec4(axis / length, 0.0f);
    }
    return out;
}
}  // namespace

glm::mat4 CameraData::lookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
    const glm::vec3 forward = glm::normalize(target - eye);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));  // left-handed: y x z = x
    // Already of unit length, because forward and right are perpendicular unit vectors.
    const glm::vec3 cameraUp = glm::cross(forward, right);
    glm::mat4 world(1.0f);
    world[0] = glm::vec4(right, 0.0f);
    world[1] = glm::vec4(cameraUp, 0.0f);
    world[2] = glm::vec4(forward, 0.0f);
    world[3] = glm::vec4(eye, 1.0f);
    return world;
}

glm::vec3 CameraData::forward() const {
    return glm::normalize(glm::vec3(world[2]));
}

glm::mat4 CameraData::view() const {
    return glm::inverse(withoutScale(world));
}

glm::mat4 CameraData::projection(float aspect) const {
    if (orthographic) {
        // Size 5 at aspect 2 gives half extents of 10 by 5, a view 20 units wide and 10 high.
        const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

}  // namespace platform
