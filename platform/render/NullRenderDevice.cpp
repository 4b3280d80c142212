/*
 * Validates resource data, keeps only what later queries need, and caches the measured size of
 * texts. The frame counter drives the cache: textTexture() stamps entries with it while a frame is
 * recorded, and render() advances it and starts the periodic sweep.
 */
#include "platform/render/NullRenderDevice.h"

#include "platform/core/Log.h"
#include "platform/render/Font.h"

namespace platform {

Mesh NullRenderDevice::createMesh(const MeshData& data) {
    data.validate();
    // The sphere is all that is kept of the mesh; the base class reads it through meshBounds() to
    // cull and to choose detail.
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
    if (frames_ % kSweepInterval == 0) sweepMeasures();
}

Texture NullRenderDevice::textTexture(const Font& font, std::string_view text, int size,
                                      glm::ivec2& pixelSize) {
    auto& texts = measured_[MeasureKey{font.id(), size}];
    auto found = texts.find(text);
    if (found == texts.end())
        found =
            texts.emplace(std::string(text), Measured{{font.measure(text, size), font.lineHeight(size)}, 0})
                .first;
    // Stamped on hits as well as on new entries, or a text still in use would age out.
    found->second.lastUsed = frames_;
    pixelSize = found->second.pixels;
    return {};
}

void NullRenderDevice::sweepMeasures() {
    for (auto fonts = measured_.begin(); fonts != measured_.end();) {
        auto& texts = fonts->second;
        // A text last used at frame 10 survives the sweep at frame 120 (age 110) and goes at frame
        // 180 (age 170).
        std::erase_if(texts,
                      [this](const auto& entry) { return frames_ - entry.second.lastUsed > kKeepMeasures; });
        fonts = texts.empty() ? measured_.erase(fonts) : std::next(fonts);
    }
}

}  // namespace platform
