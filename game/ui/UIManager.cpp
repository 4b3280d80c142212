#include "game/ui/UIManager.h"

#include "platform/reflection/Reflect.h"

// The menu framework's classes as the game instantiates them, so that content can hold the manager and
// menus over UIMenuType.
GELATOWER_REFLECT_NAMED(Morv::UI::UIBaseMenuCanvas<UIMenuType>, platform::Component,
                        "Morv.UI.UIBaseMenuCanvas<UIMenuType>") {
    Morv::UI::UIBaseMenuCanvasFields<UIMenuType>::describe(type);
}

GELATOWER_REFLECT(UIManager, platform::Component) {}
