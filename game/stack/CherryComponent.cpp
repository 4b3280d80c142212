/*
 * Holds the topping as the base class does, then starts the grow-in if enabled.
 */
#include "game/stack/CherryComponent.h"

#include "platform/reflection/Reflect.h"

void CherryComponent::addComponentItem(platform::Transform& component) {
    BaseCornetComponent::addComponentItem(component);
    growIn();
}

GELATOWER_REFLECT(CherryComponent, BaseCornetComponent) {}
