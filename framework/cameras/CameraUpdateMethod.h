#pragma once
// CameraUpdateMethod: the engine phase in which a follow camera takes its follow step.

#include <cstdint>

#include "platform/reflection/EnumNames.h"

namespace Morv {

enum class CameraUpdateMethod : int32_t {
    Default = 0,  // every frame, with the other updates
    Fixed = 1,    // every physics step (0.02 s by default)
    Late = 2,     // every frame, after all updates
};

GELATOWER_ENUM_NAMES(CameraUpdateMethod, {CameraUpdateMethod::Default, "Default"},
                     {CameraUpdateMethod::Fixed, "Fixed"}, {CameraUpdateMethod::Late, "Late"})

}  // namespace Morv
