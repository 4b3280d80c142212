#pragma once
// DrawItem: one mesh drawn with one material at one place for the current frame.

#include <glm/mat4x4.hpp>

#include "platform/render/RenderHandle.h"

namespace platform {

struct DrawItem {
    Mesh mesh{};
    Material material{};
    glm::mat4 world{1.0f};     // model-to-world transform
    float blendWeight = 0.0f;  // 0..100: first shape to second shape (meshes with a blend shape only)
};

}  // namespace platform
