#pragma once
// UIMenuType: the game's menu kinds. Only Game has a menu in this build (UIGameMenuCanvas).

#include <cstdint>

#include "platform/reflection/EnumNames.h"

enum class UIMenuType : int32_t { None = 0, Game = 1, Shop = 2, Tutorial = 3 };
GELATOWER_ENUM_NAMES(UIMenuType, {UIMenuType::None, "None"}, {UIMenuType::Game, "Game"},
                     {UIMenuType::Shop, "Shop"}, {UIMenuType::Tutorial, "Tutorial"})
