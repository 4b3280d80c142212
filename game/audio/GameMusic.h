#pragma once
// GameMusic: the game's music track (_music) on the AudioSource of its own object, which lives for the
// whole run (beside the audio player, in the keep-alive area).
//
//   the first LEVEL_LOADED of the run   play, with a fade in over _fadeInSeconds (default 2)
//   the application quits               a fade out over _fadeOutSeconds (default 0.5)
//   SETTINGS_SOUND_STATE_CHANED false   a fade out over _fadeOutSeconds
//   SETTINGS_SOUND_STATE_CHANED true    play from the start with the fade in, once a level has loaded
//
// The music begins only while the scene's audio manager has its sound switch on (or there is no
// manager), so a saved "sound off" keeps it silent from the start.

#include <memory>

#include "framework/audio/MusicSO.h"
#include "framework/core/Event.h"
#include "game/shared/Events.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class GameMusic : public platform::Component {
  public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override;

    // True once the music has started in this run.
    bool begun() const { return _begun; }

  private:
    GELATOWER_REFLECTED(GameMusic);

    void begin();
    void fadeOut();
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& eventData);
    void onSoundStateChange(platform::SceneObject* sender, Morv::Event<bool>& eventData);

    std::shared_ptr<Morv::MusicSO> _music;
    float _fadeInSeconds = 2.0f;
    float _fadeOutSeconds = 0.5f;
    platform::Ref<platform::AudioSource> _source;
    bool _levelSeen = false;
    bool _begun = false;
};
