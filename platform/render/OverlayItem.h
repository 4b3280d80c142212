#pragma once
// Overlay items: screen-space rectangles and texts drawn over the 3D scene, in submission order.
// Positions are target pixels with y from the bottom.

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderHandle.h"

namespace platform {

class Font;

struct OverlayQuad {
    glm::vec2 position{0.0f};                  // bottom-left corner, pixels
    glm::vec2 size{0.0f};                      // pixels
    glm::vec4 colour{1.0f};                    // RGBA 0..1; multiplies the texture
    Texture texture{};                         // empty: plain colour
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (bottom-left), u1, v1 (top-right)
};

struct OverlayText {
    const Font* font = nullptr;  // read during the call only
    std::string_view text;       // UTF-8, one line; read during the call only
    int size = 32;               // pixel size of the font
    glm::vec2 position{0.0f};    // bottom-left corner of the line box (descent below the baseline), pixels
    glm::vec4 colour{1.0f};      // RGBA 0..1
};

}  // namespace platform
