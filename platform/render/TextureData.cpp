/*
 * Paints small RGBA8 images on the CPU. Each pattern checks its arguments, then hands fill() a
 * function from pixel coordinates to a colour; fill() does the allocation, the byte layout and the
 * conversion from float channels. The two round shapes also turn repeat off, so filtering at the
 * rim does not blend in the opposite edge.
 */
#include "platform/render/TextureData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

void requirePositive(const char* operation, const char* field, int value) {
    if (value < 1)
        throw std::logic_error(std::string("[ProceduralTexture::") + operation + "] " + field +
                               " must be at least 1, got " + std::to_string(value));
}

uint8_t toByte(float channel) {
    // Clamping comes first because converting an out-of-range float to uint8_t is undefined.
    // Adding 0.5 makes the truncation round: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <typename Pick>
TextureData fill(int size, Pick pick) {
    TextureData texture;
    texture.width = texture.height = size;
    texture.rgba.resize(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec4 c = pick(x, y);
            uint8_t* p = &texture.rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = toByte(c.r);
            p[1] = toByte(c.g);
            p[2] = toByte(c.b);
            p[3] = toByte(c.a);
        }
    }
    return texture;
}

}  // namespace

void TextureData::validate() const {
    // Sizes below 1 are caught first, so no negative value reaches the size_t product.
    if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::logic_error("[TextureData::validate] " + std::to_string(width) + " x " +
                               std::to_string(height) + " texture has " + std::to_string(rgba.size()) +
                               " bytes");
}

TextureData ProceduralTexture::solid(glm::vec4 colour, int size) {
    requirePositive("solid", "size", size);
    return fill(size, [&](int, int) { return colour; });
}

TextureData ProceduralTexture::stripes(const StripeTextureDef& def) {
    requirePositive("stripes", "size", def.size);
    requirePositive("stripes", "stripes", def.stripes);
    return fill(def.size, [&](int x, int y) {
        const int along = def.vertical ? x : y;
        // Multiplying before dividing keeps the bands even. With 64 pixels and 4 pairs, pixel 7
        // gives 56 / 64 = 0 (first) and pixel 8 gives 64 / 64 = 1 (second).
        return (along * def.stripes * 2 / def.size) % 2 == 0 ? def.first : def.second;
    });
}

TextureData ProceduralTexture::checks(const CheckTextureDef& def) {
    requirePositive("checks", "size", def.size);
    requirePositive("checks", "checks", def.checks);
    return fill(def.size, [&](int x, int y) {
        return ((x * def.checks / def.size) + (y * def.checks / def.size)) % 2 == 0 ? def.first : def.second;
    });
}

TextureData ProceduralTexture::disc(int size) {
    requirePositive("disc", "size", size);
    const float radius = static_cast<float>(size) * 0.5f;
    TextureData texture = fill(size, [&](int x, int y) {
        const float distance =
            std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
        // Alpha ramps over one pixel across the rim: for radius 32, distance 31.5 gives 1, 32
        // gives 0.5 and 32.5 gives 0.
        return glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(radius - distance + 0.5f, 0.0f, 1.0f));
    });
    texture.repeat = false;
    return texture;
}

TextureData ProceduralTexture::blob(int size) {
    requirePositive("blob", "size", size);
    const float radius = static_cast<float>(size) * 0.5f;
    TextureData texture = fill(size, [&](int x, int y) {
        const float t = std::clamp(
            std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius) / radius,
            0.0f, 1.0f);
        const float edge = 1.0f - t * t;  // darkest in the middle, gone at the rim
        // Squaring flattens the slope at the rim too, so no outline shows: t = 0.5 gives 0.75,
        // then 0.5625.
        return glm::vec4(1.0f, 1.0f, 1.0f, edge * edge);
    });
    texture.repeat = false;
    return texture;
}

}  // namespace platform
