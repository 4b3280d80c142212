#include "platform/render/Screenshot.h"

#include "platform/render/PngWriter.h"
#include "platform/render/RenderDevice.h"

namespace platform {

bool Screenshot::save(RenderDevice& device, const std::string& path) {
    PixelImage image;
    if (!device.readPixels(RenderTexture{}, image)) return false;
    // The screen has no meaningful alpha; keep the picture opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return PngWriter::write(path, image.width, image.height, image.rgba);
}

}  // namespace platform
