/*
 * Lets the base holder take the topping first, then starts the grow-in.
 */
#include "game/stack/ParticleComponent.h"

#include "platform/reflection/Reflect.h"

void ParticleComponent::addComponentItem(platform::Transform& component) {
    BaseCornetComponent::addComponentItem(component);
    growIn();
}

GELATOWER_REFLECT(ParticleComponent, BaseCornetComponent) {}
