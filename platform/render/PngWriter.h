#pragma once
// PngWriter: RGBA8 pixels in GL order (bottom row first) to a PNG file (top row first).

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class PngWriter {
  public:
    // False, with an error naming the path, when the file cannot be written. A pixel span of the wrong
    // length throws std::logic_error "[PngWriter::write] ...".
    static bool write(const std::string& path, int width, int height, std::span<const uint8_t> rgbaPixels);
};

}  // namespace platform
