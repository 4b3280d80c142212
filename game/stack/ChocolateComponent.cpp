/*
 * Hands an arriving topping to the base holder, then starts the grow-in and its particle effect,
 * and plays the topping sound.
 */
#include "game/stack/ChocolateComponent.h"

#include "game/audio/AudioPlayer.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/Reflect.h"

void ChocolateComponent::addComponentItem(platform::Transform& component) {
    BaseCornetComponent::addComponentItem(component);
    if (growIn())
        if (platform::ParticleSystem* vfx = _chocolateVFX.get()) vfx->play();
    // Outside the condition above: the sound plays without a grow-in or an effect too.
    AudioPlayer::PlaySFXAt(AudioFX::ChocolateTopping, component.position());
}

GELATOWER_REFLECT(ChocolateComponent, BaseCornetComponent) {
    type.field("_chocolateVFX", &ChocolateComponent::_chocolateVFX, platform::Access::Private);
}
