/*
 * Switches the panel's whole scene object on or off; repeating a call keeps the state.
 */
#include "game/ui/GamePanelBase.h"

#include "platform/reflection/Reflect.h"

void GamePanelBase::show() {
    sceneObject().setActive(true);
}

void GamePanelBase::hide() {
    sceneObject().setActive(false);
}

GELATOWER_REFLECT(GamePanelBase, platform::Component) {}
