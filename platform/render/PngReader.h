#pragma once
// PngReader: a PNG file into TextureData (RGBA8, rows bottom to top as GL takes them). For the few
// pictures content ships (the game's icon on the loading screen); patterns are made in code.

#include <string>

#include "platform/render/TextureData.h"

namespace platform {

class PngReader {
  public:
    // False, with `error` saying why (no such file, not a PNG), and `out` untouched.
    static bool read(const std::string& path, TextureData& out, std::string& error);
};

}  // namespace platform
