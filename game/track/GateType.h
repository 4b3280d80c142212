#pragma once
// GateType: the kinds of gate spanning the road.

#include "platform/reflection/EnumNames.h"

enum class GateType {
    None = -1,
    Evolve = 0,
    Sell = 1,
};

GELATOWER_ENUM_NAMES(GateType, {GateType::None, "None"}, {GateType::Evolve, "Evolve"},
                     {GateType::Sell, "Sell"})
