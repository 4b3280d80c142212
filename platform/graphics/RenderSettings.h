#pragma once
// RenderSettings: the sky, fog and ambient light of the scene being drawn. Levels set them when they load.

#include <glm/glm.hpp>

#include "platform/render/RenderSettingsData.h"

namespace platform {

class RenderSettings {
  public:
    static inline RenderSettingsData settings{};
    static inline glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};

    static void setSkyColor(const glm::vec4& colour) {
        settings.sky = SkyMode::Colour;
        settings.skyColour = colour;
    }
    static void setSkyGradient(const glm::vec4& top, const glm::vec4& bottom) {
        settings.sky = SkyMode::Gradient;
        settings.skyTop = top;
        settings.skyBottom = bottom;
    }
    static void setFog(bool enabled, const glm::vec4& colour, float start, float end) {
        settings.fog = FogData{enabled, colour, start, end};
    }
    // Back to the defaults (engine start, tests).
    static void reset() {
        settings = RenderSettingsData{};
        ambientLight = glm::vec4(0.45f, 0.45f, 0.5f, 1.0f);
    }
};

}  // namespace platform
