#pragma once
// LightInfo: the scene's light and the world rotation it had when the character found it.

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Ref.h"
#include "platform/graphics/Light.h"

struct LightInfo {
    LightInfo() = default;
    LightInfo(platform::Ref<platform::Light> light, const glm::quat& rotation)
        : light(light), rotation(rotation) {}

    platform::Ref<platform::Light> light;  // empty when the scene has no active light; may be destroyed
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
