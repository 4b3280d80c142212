#pragma once
// CameraData: where a camera is and how it projects, for one RenderDevice frame.
//
// The world is left-handed with y up: a camera looks along its local +z with +y up and shows its local +x
// on the right of the image. With the identity world matrix it sits at the origin looking along world +z.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/RenderHandle.h"

namespace platform {

// What a camera clears before it draws.
enum class CameraClear {
    Sky,        // colour (the sky of RenderSettingsData) and depth
    DepthOnly,  // keep the colour of an earlier camera
    Nothing,
};

struct CameraData {
    glm::mat4 world{1.0f};      // camera-to-world transform; scale is ignored
    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float nearPlane = 0.3f;     // world units
    float farPlane = 1000.0f;   // world units
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units (orthographic)
    RenderTexture target{};         // empty: the screen
    CameraClear clear = CameraClear::Sky;

    // A world matrix at `eye` looking at `target`; `up` must not be parallel to the view direction.
    static glm::mat4 lookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0.0f, 1.0f, 0.0f});

    glm::vec3 position() const { return glm::vec3(world[3]); }
    glm::vec3 forward() const;  // unit view direction in world space
    glm::mat4 view() const;     // world to camera: x right, y up, z forward
    // Camera to clip space for a viewport of width / height `aspect`, GL depth range -1..1.
    glm::mat4 projection(float aspect) const;
};

}  // namespace platform
