#pragma once
// AmplitudeValues: vibration strengths on Android's scale of 1 (weakest) to 255 (strongest).

#include <cstdint>

namespace Morv {

enum class AmplitudeValues : int32_t {
    Default = 30,
    Selection = 15,
    Light = 50,
    Medium = 150,
    Heavy = 250,
};

}  // namespace Morv
