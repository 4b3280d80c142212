#pragma once
// TextTextureCache: textures of rasterised one-line texts, kept while they are drawn.
//
// A text is rasterised (Font::rasterize) and uploaded the first frame it is drawn at a size; later
// frames reuse the texture without allocating. Entries not drawn for `keepFrames` frames are destroyed
// when endFrame() sweeps.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/RenderHandle.h"
#include "platform/render/TextureData.h"

namespace platform {

class Font;
class RenderDevice;

class TextTextureCache {
  public:
    explicit TextTextureCache(uint64_t keepFrames = 120) : keepFrames_(keepFrames) {}

    // The texture holding `text` at pixel size `size` and its pixel size; the empty texture and {0, 0}
    // when nothing can be drawn (unloaded font, empty text).
    Texture get(RenderDevice& device, const Font& font, std::string_view text, int size,
                glm::ivec2& pixelSize);
    // Counts a frame and destroys the textures of entries unused for keepFrames frames.
    void endFrame(RenderDevice& device);
    // Destroys every texture (call before the device goes).
    void clear(RenderDevice& device);
    size_t size() const;

  private:
    struct Key {
        uint64_t font;
        int size;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Texture texture;
        glm::ivec2 pixels;
        uint64_t lastUsed;
    };
    using Texts = std::map<std::string, Entry, std::less<>>;

    uint64_t keepFrames_;
    uint64_t frame_ = 0;
    std::map<Key, Texts> entries_;
    TextureData scratch_;
};

}  // namespace platform
