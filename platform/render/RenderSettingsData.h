#pragma once
// RenderSettingsData: the sky behind the scene, the linear fog over it and how far shadows reach.

#include <glm/vec4.hpp>

namespace platform {

enum class SkyMode {
    Colour,    // skyColour everywhere
    Gradient,  // skyBottom at the bottom of the view to skyTop at the top (or by height, below)
};

struct FogData {
    bool enabled = false;
    glm::vec4 colour{0.75f, 0.85f, 0.95f, 1.0f};  // RGB used; alpha ignored
    float start = 20.0f;                          // view depth in world units where fog begins
    float end = 120.0f;                           // view depth where only fog colour remains
};

struct RenderSettingsData {
    SkyMode sky = SkyMode::Colour;
    glm::vec4 skyColour{0.45f, 0.7f, 0.95f, 1.0f};
    glm::vec4 skyTop{0.3f, 0.55f, 0.95f, 1.0f};
    glm::vec4 skyBottom{0.85f, 0.92f, 1.0f, 1.0f};
    // Gradient by the height of the view's rays instead: skyBottom at the horizon and below, turning to
    // skyTop overhead. With fog of the skyBottom colour the ground then fades into the sky with no edge.
    bool gradientByHeight = false;
    FogData fog;
    // View depth in world units up to which the light casts a shadow map (High quality); shadows fade
    // out over the last quarter. Larger spreads the map's texels thinner.
    float shadowDistance = 40.0f;
};

}  // namespace platform
