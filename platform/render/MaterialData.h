#pragma once
// MaterialData: how a mesh's surface is shaded. Create it on a RenderDevice to get a Material handle;
// change it there (RenderDevice::setMaterial) to scroll a texture or fade a colour.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderHandle.h"

namespace platform {

struct MaterialData {
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA 0..1; multiplies the texture
    Texture texture{};                         // empty (or destroyed): plain white
    glm::vec2 textureOffset{0.0f, 0.0f};       // added to the scaled uv; scroll it to move a pattern
    glm::vec2 textureScale{1.0f, 1.0f};        // uv multiplier (texture repeats per mesh uv unit)
    bool lit = true;                           // false: colour x texture, no light, still fogged
    bool transparent = false;                  // alpha blended, drawn back to front after opaque items
    float specular = 0.0f;   // 0..1: strength of the light's highlight (lit only; 0 for none, as on food)
    float shininess = 32.0f;  // highlight exponent: larger is a smaller, sharper highlight (polished metal)
    // Lit only: whether the shadow map darkens this surface at High quality. Reading the map is most of
    // what shadows cost a software rasteriser, so the ground and the road take it and the many small
    // shapes standing on them need not.
    bool receiveShadows = true;
};

}  // namespace platform
