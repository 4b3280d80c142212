#pragma once
// VibrationEffectID: the Android system's predefined vibration effects (android.os.VibrationEffect's
// EFFECT_* constants), and its "default amplitude" marker.

#include <cstdint>

namespace Morv {

enum class VibrationEffectID : int32_t {
    DefaultAmplitude = -1,
    EffectClick = 0,
    EffectDoubleClick = 1,
    EffectTick = 2,
    EffectHeavyClick = 5,
};

}  // namespace Morv
