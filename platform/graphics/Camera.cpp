#include "platform/graphics/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
std::vector<Camera*>& registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

CameraData Camera::data() const {
    CameraData d;
    const Transform& t = transform();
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
    registry().push_back(this);
}
void Camera::onDisable() {
    std::erase(registry(), this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : registry())
        if (c->sceneObject().compareTag("MainCamera") && (!best || c->depth < best->depth)) best = c;
    return best;
}

void Camera::allCameras(std::vector<Camera*>& out) {
    out.assign(registry().begin(), registry().end());
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace platform
