#pragma once
// PhoneResolution: a phone's screen resolution in pixels, portrait, under a name ("iPhone X", 1125, 2436).

#include <cstdint>
#include <string>

namespace Morv {

struct PhoneResolution {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;

    PhoneResolution(std::string name, int32_t width, int32_t height)
        : name(std::move(name)), width(width), height(height) {}
};

}  // namespace Morv
