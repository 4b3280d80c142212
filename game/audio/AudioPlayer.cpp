#include "game/audio/AudioPlayer.h"

#include "framework/audio/BaseAudioPlayerFields.h"
#include "game/audio/ScreenPan.h"
#include "platform/audio/AudioSource.h"

// The framework's player as the game instantiates it, so that content can hold its effect table.
GELATOWER_REFLECT_NAMED(Morv::BaseAudioPlayer<AudioFX>, platform::Component,
                        "Morv.BaseAudioPlayer<AudioFX>") {
    Morv::BaseAudioPlayerFields<AudioFX>::describe(type);
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::PlaySFXAt(AudioFX soundFX, const glm::vec3& worldPosition) {
    PlaySFX(soundFX);
    // The source the play was lent; with the sound switched off nothing was lent, and a source the effect
    // still plays on from before is panned to the new place, which is where the player last heard it.
    if (auto sound = BringAuidoSO(soundFX))
        if (platform::AudioSource* source = sound->source(); source && source->isPlaying())
            source->setStereoPan(ScreenPan::of(worldPosition));
}

GELATOWER_REFLECT(AudioPlayer, Morv::BaseAudioPlayer<AudioFX>) {}
