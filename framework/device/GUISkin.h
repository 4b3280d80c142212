#pragma once
// GUISkin: the look of the debug widgets drawn over the game (the performance overlay), loaded from a
// JSON resource of the application ("Skins/GRSkin", resources/Skins/GRSkin.json):
//
//   {"box": {"color": [0.05, 0.04, 0.1, 0.8], "padding": 18, "cornerRadius": 20},
//    "label": {"color": [0.85, 1, 0.85, 1], "fontSize": 30, "lineHeight": 40},
//    "warning": {"color": [1, 0.55, 0.35, 1]}}
//
// Sizes are canvas units. Members left out keep the defaults below. A resource that is missing or does
// not read gives the defaults and one warning naming it.

#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

namespace Morv {

struct GUISkin {
    glm::vec4 boxColor{0.05f, 0.04f, 0.1f, 0.8f};
    float boxPadding = 16.0f;
    float boxCornerRadius = 16.0f;
    glm::vec4 labelColor{1.0f};
    int labelFontSize = 28;
    float labelLineHeight = 36.0f;
    // Text that calls for attention (a slow frame).
    glm::vec4 warningColor{1.0f, 0.5f, 0.3f, 1.0f};

    static std::shared_ptr<const GUISkin> load(std::string_view resourcePath);
};

}  // namespace Morv
