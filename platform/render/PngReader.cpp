#include "platform/render/PngReader.h"

#include <cstring>

// Only the PNG decoder, with internal linkage: a test program may carry its own stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WARNINGS
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

bool PngReader::read(const std::string& path, TextureData& out, std::string& error) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);  // GL's rows run bottom to top
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("'") + path + "': " + stbi_failure_reason();
        return false;
    }
    TextureData texture;
    texture.width = width;
    texture.height = height;
    texture.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    out = std::move(texture);
    return true;
}

}  // namespace platform
