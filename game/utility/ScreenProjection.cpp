/*
 * Maps a world point to screen pixels by fetching the current drawing camera and applying its view
 * and projection at each call, so results follow camera changes without any setup.
 */
#include "game/utility/ScreenProjection.h"

#include <vector>

#include <glm/glm.hpp>

#include "platform/graphics/Camera.h"
#include "platform/ui/Screen.h"

platform::Camera* ScreenProjection::drawingCamera() {
    // Kept between calls so that listing the cameras allocates nothing once it has grown.
    static std::vector<platform::Camera*> cameras;
    platform::Camera::allCameras(cameras);
    for (platform::Camera* camera : cameras)
        if (!camera->targetTexture) return camera;
    return nullptr;
}

bool ScreenProjection::worldToScreen(const glm::vec3& world, glm::vec2& pixels) {
    const platform::Camera* drawing = drawingCamera();
    if (!drawing) return false;
    const platform::CameraData data = drawing->data();
    const glm::vec4 clip = data.projection(drawing->aspect()) * data.view() * glm::vec4(world, 1.0f);
    // Rejects w near zero or negative before the division, which would otherwise blow up or mirror
    // points behind a perspective camera.
    if (clip.w <= 1e-4f) return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    pixels = (ndc * 0.5f + 0.5f) * glm::vec2(platform::Screen::width(), platform::Screen::height());
    return true;
}
