#pragma once
// ObstacleType: the kind of a hazard on the road. Unlike the other track kinds, None is 0.

#include "platform/reflection/EnumNames.h"

enum class ObstacleType {
    None = 0,
    Wheelsaw = 1,    // a spinning blade
    Spike = 2,       // spikes on the road
    Guillotine = 3,  // a swinging blade
};

GELATOWER_ENUM_NAMES(ObstacleType, {ObstacleType::None, "None"}, {ObstacleType::Wheelsaw, "Wheelsaw"},
                     {ObstacleType::Spike, "Spike"}, {ObstacleType::Guillotine, "Guillotine"})
