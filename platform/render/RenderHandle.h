#pragma once
// Handles to render resources (meshes, materials, textures, render textures) owned by a RenderDevice.
//
// A handle is a slot index plus a generation; the zero handle is empty. A handle whose resource has been
// destroyed stays stale for ever: the device sees the generation mismatch and treats it as absent, even
// after the slot has been reused. Handles are plain values, safe to keep across frames.

#include <cstdint>

namespace platform {

template <typename Tag>
struct RenderHandle {
    uint32_t index = 0;       // slot in the device's table, 1-based; 0 is empty
    uint32_t generation = 0;  // bumped every time the slot is freed

    bool empty() const { return index == 0; }
    explicit operator bool() const { return index != 0; }
    bool operator==(const RenderHandle&) const = default;
};

using Mesh = RenderHandle<struct MeshTag>;
using Material = RenderHandle<struct MaterialTag>;
using Texture = RenderHandle<struct TextureTag>;
using RenderTexture = RenderHandle<struct RenderTextureTag>;

}  // namespace platform
