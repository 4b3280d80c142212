#pragma once
// RenderSettings: the sky, fog and ambient light of the scene being drawn. Levels set them when they load.
// They are the running engine's (Engine::state): a fresh engine starts from the defaults below, and
// reading or writing them without an engine is a programming error ("[Engine::current] No engine exists").

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/render/RenderSettingsData.h"

namespace platform {

class RenderSettings {
  public:
    // What the engine holds.
    struct World {
        RenderSettingsData settings{};
        glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    };

    static RenderSettingsData& settings() { return world().settings; }
    static glm::vec4& ambientLight() { return world().ambientLight; }

    static void setSkyColor(const glm::vec4& colour) {
        settings().sky = SkyMode::Colour;
        settings().skyColour = colour;
    }
    static void setSkyGradient(const glm::vec4& top, const glm::vec4& bottom) {
        settings().sky = SkyMode::Gradient;
        settings().skyTop = top;
        settings().skyBottom = bottom;
    }
    static void setFog(bool enabled, const glm::vec4& colour, float start, float end) {
        settings().fog = FogData{enabled, colour, start, end};
    }
    // Back to the defaults.
    static void reset() { world() = World{}; }

  private:
    static World& world() { return Engine::current().state<World>(); }
};

}  // namespace platform
