#pragma once
// CameraType: the game's camera kinds, the keys the camera manager registers its cameras under.

#include <cstdint>

#include "platform/reflection/EnumNames.h"

enum class CameraType : int32_t {
    Transition = 0,       // flies the blends between the others
    Main = 1,             // follows the runner
    EndGame = 2,          // the approach to the score platform
    EndGameComplete = 3,  // follows the head as it rises
};

GELATOWER_ENUM_NAMES(CameraType, {CameraType::Transition, "Transition"}, {CameraType::Main, "Main"},
                     {CameraType::EndGame, "EndGame"}, {CameraType::EndGameComplete, "EndGameComplete"})
