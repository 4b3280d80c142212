#pragma once
// Light: the scene's directional light. It shines along its object's +z axis. With several enabled
// lights the most recently enabled one is used.

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/LightData.h"

namespace platform {

class Light : public Component {
  public:
    glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;

    // The light in use (the most recently enabled one), or nullptr.
    static Light* active();
    // The light and the ambient colour of RenderSettings, ready for a frame.
    static LightData frameData();

    void onEnable() override;
    void onDisable() override;

  private:
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in the engine's enabled lights, -1 when not enabled
};

}  // namespace platform
