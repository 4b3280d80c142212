/*
 * Keeps one texture per font, size and text, so that a repeated text costs a lookup and no new
 * upload. get() stamps an entry with the current frame number; endFrame() advances that number and
 * periodically drops entries whose stamp is too old. Entries hold handles into a device, so the
 * same device must be passed to each call.
 */
#include "platform/render/TextTextureCache.h"

#include "platform/render/Font.h"
#include "platform/render/RenderDevice.h"

namespace platform {

namespace {
constexpr uint64_t kSweepInterval = 60;  // frames between sweeps
}

Texture TextTextureCache::get(RenderDevice& device, const Font& font, std::string_view text, int size,
                              glm::ivec2& pixelSize) {
    pixelSize = {0, 0};
    Texts& texts = entries_[Key{font.id(), size}];
    auto found = texts.find(text);
    // An entry can outlast its texture on the device; the text is then rasterised again and the
    // entry overwritten.
    if (found != texts.end() && device.hasTexture(found->second.texture)) {
        found->second.lastUsed = frame_;
        pixelSize = found->second.pixels;
        return found->second.texture;
    }
    if (!font.rasterize(text, size, scratch_.rgba, scratch_.width, scratch_.height)) return {};
    scratch_.repeat = false;
    scratch_.smooth = true;
    const Texture texture = device.createTexture(scratch_);
    const glm::ivec2 pixels(scratch_.width, scratch_.height);
    if (found != texts.end())
        found->second = Entry{texture, pixels, frame_};
    else
        texts.emplace(std::string(text), Entry{texture, pixels, frame_});
    pixelSize = pixels;
    return texture;
}

void TextTextureCache::endFrame(RenderDevice& device) {
    ++frame_;
    if (frame_ % kSweepInterval != 0) return;
    for (auto& [key, texts] : entries_) {
        for (auto it = texts.begin(); it != texts.end();) {
            // With keepFrames 120, a text last drawn in frame 10 survives the sweep at 120 (age
            // 110) and goes at 180 (age 170).
            if (frame_ - it->second.lastUsed > keepFrames_) {
                device.destroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TextTextureCache::clear(RenderDevice& device) {
    for (auto& [key, texts] : entries_)
        for (auto& [text, entry] : texts) device.destroyTexture(entry.texture);
    entries_.clear();
}

size_t TextTextureCache::size() const {
    size_t count = 0;
    for (const auto& [key, texts] : entries_) count += texts.size();
    return count;
}

}  // namespace platform
