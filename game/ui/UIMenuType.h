#pragma once
// UIMenuType: the game's menu kinds. Game is the in-game screen (UIGameMenuCanvas), the root; Pause the
// pause menu (UIPauseMenuCanvas), presented over it while a level stands paused. Shop and Tutorial have no
// menu in this build.

#include <cstdint>

#include "platform/reflection/EnumNames.h"

enum class UIMenuType : int32_t { None = 0, Game = 1, Shop = 2, Tutorial = 3, Pause = 4 };
GELATOWER_ENUM_NAMES(UIMenuType, {UIMenuType::None, "None"}, {UIMenuType::Game, "Game"},
                     {UIMenuType::Shop, "Shop"}, {UIMenuType::Tutorial, "Tutorial"},
                     {UIMenuType::Pause, "Pause"})
