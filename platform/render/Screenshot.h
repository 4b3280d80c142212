#pragma once
// Screenshot: the screen as drawn so far, saved as a PNG. Call it after the last endFrame() of a frame
// and before the window swaps.

#include <string>

namespace platform {

class RenderDevice;

class Screenshot {
  public:
    // False, with a logged reason, when the device has no pixels or the file cannot be written.
    static bool save(RenderDevice& device, const std::string& path);
};

}  // namespace platform
