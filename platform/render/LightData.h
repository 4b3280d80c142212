#pragma once
// LightData: the scene's one directional light and its ambient term.

#include <glm/vec3.hpp>

namespace platform {

struct LightData {
    glm::vec3 direction{0.3f, -1.0f, 0.6f};  // the way the light travels, world space; need not be unit
    glm::vec3 colour{1.0f, 1.0f, 1.0f};      // RGB 0..1
    float intensity = 1.0f;                  // multiplies colour
    glm::vec3 ambient{0.4f, 0.4f, 0.4f};     // added to the diffuse term of lit materials
};

}  // namespace platform
