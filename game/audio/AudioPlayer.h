#pragma once
// AudioPlayer: the game's effect player, BaseAudioPlayer over AudioFX; a keep-alive singleton of the boot
// scene. Game code plays an effect by name: AudioPlayer::PlaySFX(AudioFX::Cut); an effect of something on the
// track with where it happens, PlaySFXAt(AudioFX::Cut, position), which pans it left or right by where that
// point is on the screen (ScreenPan).

#include "framework/audio/BaseAudioPlayer.h"
#include "game/audio/AudioFX.h"

#include <glm/vec3.hpp>

class AudioPlayer : public Morv::BaseAudioPlayer<AudioFX> {
  public:
    // Defined in AudioPlayer.cpp, so that every user of the class links in its registration there.
    ~AudioPlayer() override;

    // PlaySFX, then pans the source the effect was lent by the screen x of `worldPosition`.
    static void PlaySFXAt(AudioFX soundFX, const glm::vec3& worldPosition);
};
