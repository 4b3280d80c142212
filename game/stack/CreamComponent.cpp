#include "game/stack/CreamComponent.h"

#include "platform/reflection/Reflect.h"

void CreamComponent::addComponentItem(platform::Transform& component) {
    BaseCornetComponent::addComponentItem(component);
    growIn();
}

GELATOWER_REFLECT(CreamComponent, BaseCornetComponent) {}
