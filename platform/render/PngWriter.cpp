/*
 * Checks that a pixel span fits its image size and writes it as a PNG through stb. The stb
 * implementation is compiled into this source by the macro defined before its include, and
 * defining it in a second one would duplicate the symbols.
 */
#include "platform/render/PngWriter.h"

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/core/Log.h"

namespace platform {

bool PngWriter::write(const std::string& path, int width, int height, std::span<const uint8_t> rgbaPixels) {
    if (width < 1 || height < 1 || rgbaPixels.size() != static_cast<size_t>(width) * height * 4)
        throw std::logic_error(
            "[PngWriter::write] " + std::to_string(width) + " x " + std::to_string(height) + " image needs " +
            std::to_string(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4) +
            " bytes, got " + std::to_string(rgbaPixels.size()));
    // GL rows run bottom to top, PNG rows top to bottom.
    stbi_flip_vertically_on_write(1);
    // Rows are packed without padding, so the stride is width * 4: a 2 x 3 image has 24 bytes and
    // a stride of 8.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgbaPixels.data(), width * 4)) {
        Log::error("[PngWriter::write] Cannot write {0}", path);
        return false;
    }
    return true;
}

}  // namespace platform
