/*
 * Hands the arriving cream to the base holder, starts the grow-in and plays the cream sound at the
 * topping's position, whether or not the grow-in started.
 */
#include "game/stack/CreamComponent.h"

#include "game/audio/AudioPlayer.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void CreamComponent::addComponentItem(platform::Transform& component) {
    BaseCornetComponent::addComponentItem(component);
    growIn();
    AudioPlayer::PlaySFXAt(AudioFX::CreamTopping, component.position());
}

GELATOWER_REFLECT(CreamComponent, BaseCornetComponent) {}
