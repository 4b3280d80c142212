#include "game/audio/AudioPlayer.h"

#include "framework/audio/BaseAudioPlayerFields.h"

// The framework's player as the game instantiates it, so that content can hold its effect table.
GELATOWER_REFLECT_NAMED(Morv::BaseAudioPlayer<AudioFX>, platform::Component,
                        "Morv.BaseAudioPlayer<AudioFX>") {
    Morv::BaseAudioPlayerFields<AudioFX>::describe(type);
}

AudioPlayer::~AudioPlayer() = default;

GELATOWER_REFLECT(AudioPlayer, Morv::BaseAudioPlayer<AudioFX>) {}
