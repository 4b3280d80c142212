#pragma once
// UIManager: the game's menu manager, BaseUIManager over UIMenuType. The game manager calls initalize()
// once at start, which makes the first registered menu (the in-game screen) the root.

#include "framework/ui/BaseUIManager.h"
#include "framework/ui/UIBaseMenuCanvas.h"
#include "game/ui/UIMenuType.h"

class UIManager : public Morv::UI::BaseUIManager<UIMenuType> {};
