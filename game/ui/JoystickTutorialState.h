#pragma once
// JoystickTutorialState: the joystick tutorial's life. CLOSED: hidden; ACTIVE: shown and waiting for the
// player to hold a finger down; CLOSING: fading out.

#include <cstdint>

#include "platform/reflection/EnumNames.h"

enum class JoystickTutorialState : int32_t { ACTIVE = 0, CLOSING = 1, CLOSED = 2 };
GELATOWER_ENUM_NAMES(JoystickTutorialState, {JoystickTutorialState::ACTIVE, "ACTIVE"},
                     {JoystickTutorialState::CLOSING, "CLOSING"}, {JoystickTutorialState::CLOSED, "CLOSED"})
