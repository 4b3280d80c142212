#pragma once
// AudioPlayer: the game's effect player, BaseAudioPlayer over AudioFX; a keep-alive singleton of the boot
// scene. Game code plays an effect by name: AudioPlayer::PlaySFX(AudioFX::Cut).

#include "framework/audio/BaseAudioPlayer.h"
#include "game/audio/AudioFX.h"

class AudioPlayer : public Morv::BaseAudioPlayer<AudioFX> {
  public:
    // Defined in AudioPlayer.cpp, so that every user of the class links in its registration there.
    ~AudioPlayer() override;
};
