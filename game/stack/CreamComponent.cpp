/*
 * Lets the base holder take the topping before the grow-in starts, then plays the cream sound.
 */
#include "game/stack/CreamComponent.h"

#include "game/audio/AudioPlayer.h"
#include "platform/reflection/Reflect.h"

void CreamComponent::addComponentItem(platform::Transform& component) {
    BaseCornetComponent::addComponentItem(component);
    growIn();
    AudioPlayer::PlaySFX(AudioFX::CreamTopping);
}

GELATOWER_REFLECT(CreamComponent, BaseCornetComponent) {}
