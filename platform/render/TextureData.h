#pragma once
// TextureData: RGBA8 pixels for a texture, rows bottom to top (GL order), plus makers of the procedural
// patterns the game uses (stripes for conveyor bands, checks for test and debug surfaces).

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace platform {

struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    bool repeat = true;         // wrap uv outside 0..1 (false: clamp to the edge)
    bool smooth = true;         // bilinear filtering (false: nearest pixel)
    // Smaller copies made on upload and blended between (trilinear filtering with smooth), for patterns
    // seen from afar or at a slant: without them a fine pattern breaks into moire. A third more memory.
    bool mipmaps = false;

    // Throws std::logic_error "[TextureData::validate] ..." when the size and pixel count disagree.
    void validate() const;
};

struct StripeTextureDef {
    int size = 64;                            // width and height in pixels
    int stripes = 4;                          // pairs of stripes across the texture, at least 1
    bool vertical = false;                    // false: stripes stacked along v (bands across u)
    glm::vec4 first{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA 0..1
    glm::vec4 second{0.2f, 0.2f, 0.2f, 1.0f};
};

struct CheckTextureDef {
    int size = 64;   // width and height in pixels
    int checks = 8;  // squares per side, at least 1
    glm::vec4 first{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 second{0.0f, 0.0f, 0.0f, 1.0f};
};

class ProceduralTexture {
  public:
    static TextureData solid(glm::vec4 colour, int size = 1);
    // Pixel row y (or column x, when vertical) takes `first` in the first half of each stripe pair.
    static TextureData stripes(const StripeTextureDef& def = {});
    // The square at the bottom-left corner takes `first`.
    static TextureData checks(const CheckTextureDef& def = {});
    // A white disc filling the square, its edge smoothed over one pixel, transparent outside; clamped at
    // the edges. Its quarters draw the corners of rounded UI rectangles.
    static TextureData disc(int size = 64);
    // A white disc whose alpha falls smoothly from 1 at the centre to 0 at the edge; clamped. A soft
    // shadow laid on the ground.
    static TextureData blob(int size = 64);
};

}  // namespace platform
