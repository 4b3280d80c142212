/*
 * Supplies what drawing needs to know about cameras: data() copies a camera's placement and fields
 * into a plain CameraData, and the two static methods pick cameras from the engine's list of
 * enabled ones. Enabling and disabling keep that list up to date. Lower depth comes first in both
 * lookups, and equal depths keep the list's order.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Camera, Component) {
    type.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("depth", &Camera::depth)
        .field("clear", &Camera::clear);
}

CameraData Camera::data() const {
    CameraData d;
    const Transform& t = transform();
    // Position and rotation alone go in, so scaling the object does not stretch the view.
    d.world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    d.fieldOfView = fieldOfView;
    d.nearPlane = nearClipPlane;
    d.farPlane = farClipPlane;
    d.orthographic = orthographic;
    d.orthographicSize = orthographicSize;
    d.target = targetTexture;
    d.clear = clear;
    return d;
}

void Camera::onEnable() {
    Engine::current().enabled<Camera>().add(*this);
}
void Camera::onDisable() {
    Engine::current().enabled<Camera>().remove(*this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Engine::enabledMembers<Camera>())
        if (c && c->sceneObject().compareTag("MainCamera") && (!best || c->depth < best->depth)) best = c;
    return best;
}

// Only a strictly smaller depth moves forward: depths 1, 0, 1 become 0, 1, 1 with the two equal
// cameras still in their listed order.
void Camera::allCameras(std::vector<Camera*>& out) {
    const std::vector<Camera*>& cameras = Engine::enabledMembers<Camera>();
    out.assign(cameras.begin(), cameras.end());
    // A stable insertion sort: a scene has a handful of cameras, and std::stable_sort would allocate.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t k = i; k > 0 && out[k]->depth < out[k - 1]->depth; --k) std::swap(out[k], out[k - 1]);
}

}  // namespace platform
