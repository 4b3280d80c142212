#pragma once
// ObstacleType: the kinds of hazard on the road. Unlike the other kind enumerations, None is 0 here.

#include "platform/reflection/EnumNames.h"

enum class ObstacleType {
    None = 0,
    Wheelsaw = 1,
    Spike = 2,
    Guillotine = 3,
};

GELATOWER_ENUM_NAMES(ObstacleType, {ObstacleType::None, "None"}, {ObstacleType::Wheelsaw, "Wheelsaw"},
                     {ObstacleType::Spike, "Spike"}, {ObstacleType::Guillotine, "Guillotine"})
