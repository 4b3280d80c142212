#pragma once
// SceneAtmosphere: a scene's sky, fog and ambient light, authored as content and applied to
// RenderSettings when the component is enabled (so when its scene loads). The defaults are those of
// RenderSettings: a plain sky colour, no fog.

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class SceneAtmosphere final : public Component {
  public:
    bool skyGradient = false;  // false: skyColor everywhere
    bool skyByHeight = false;  // with skyGradient: skyBottom at the horizon, skyTop overhead (gradientByHeight)
    glm::vec4 skyColor{0.45f, 0.7f, 0.95f, 1.0f};
    glm::vec4 skyTop{0.3f, 0.55f, 0.95f, 1.0f};     // gradient: top of the view
    glm::vec4 skyBottom{0.85f, 0.92f, 1.0f, 1.0f};  // gradient: bottom of the view
    bool fog = false;
    glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};
    float fogStart = 20.0f;  // view depth in world units where fog begins
    float fogEnd = 120.0f;   // view depth where only the fog colour remains
    glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    float shadowDistance = 40.0f;  // view depth in world units that shadows reach (RenderSettingsData)

    void onEnable() override;
};

}  // namespace platform
