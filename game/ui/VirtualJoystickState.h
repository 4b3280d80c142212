#pragma once
// VirtualJoystickState: what the floating joystick is doing. INACTIVE: no finger on it; DEAD_ZONE: a
// finger is down but too close to the base centre to give a direction; ACTIVE: the knob points somewhere.

#include <cstdint>

#include "platform/reflection/EnumNames.h"

enum class VirtualJoystickState : int32_t { INACTIVE = 0, DEAD_ZONE = 1, ACTIVE = 2 };
GELATOWER_ENUM_NAMES(VirtualJoystickState, {VirtualJoystickState::INACTIVE, "INACTIVE"},
                     {VirtualJoystickState::DEAD_ZONE, "DEAD_ZONE"}, {VirtualJoystickState::ACTIVE, "ACTIVE"})
