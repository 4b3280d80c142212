#include "platform/render/NullRenderDevice.h"

#include "platform/core/Log.h"
#include "platform/render/Font.h"

namespace platform {

Mesh NullRenderDevice::createMesh(const MeshData& data) {
    data.validate();
    return meshes_.add(data.boundingSphere());
}

Texture NullRenderDevice::createTexture(const TextureData& data) {
    data.validate();
    return textures_.add({});
}

RenderTexture NullRenderDevice::createRenderTexture(const RenderTextureDef& def) {
    def.validate();
    return targets_.add(glm::ivec2(def.width, def.height));
}

glm::ivec2 NullRenderDevice::targetSize(RenderTexture target) const {
    if (target.empty()) return screenSize_;
    const glm::ivec2* size = targets_.find(target);
    return size ? *size : glm::ivec2(0);
}

bool NullRenderDevice::readPixels(RenderTexture, PixelImage& out) {
    out = {};
    Log::warning("[NullRenderDevice::readPixels] The null renderer draws no pixels");
    return false;
}

void NullRenderDevice::render(const Frame&, RenderStats&) {
    ++frames_;
}

Texture NullRenderDevice::textTexture(const Font& font, std::string_view text, int size,
                                      glm::ivec2& pixelSize) {
    pixelSize = {font.measure(text, size), font.lineHeight(size)};
    return {};
}

}  // namespace platform
