#pragma once
// PixelImage: RGBA8 pixels read back from a render target, rows bottom to top (GL order).

#include <cstdint>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace platform {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, bottom row first

    // The pixel at column x and row y counted from the bottom. No range check.
    glm::u8vec4 at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace platform
