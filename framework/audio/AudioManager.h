#pragma once
// AudioManager: the scene's player of sound assets (a scene singleton, found by search: its creation
// step neither registers it nor checks for duplicates).
//
// It lends audio sources from a pool that never shrinks: a source is created on the _audioParent object
// when none is free (routed to the mixer's "Master" group, play-on-awake off), else the last one returned
// is lent again; a lent source keeps the settings of its last use, but for its stereo pan, which every play
// of play(audioSO, mode3D) centres again (a caller may pan the source it was lent afterwards). Every play is listed as an AudioElement;
// once per frame (update) the elements whose source is gone or has stopped leave the list and their pooled
// sources go back to the pool. A caller's own source is listed too but never enters the pool.
//
// The sound switch (isSoundOn, default true, also set by the framework event SETTINGS_SOUND_STATE_CHANED
// with a bool): while it is off play requests are ignored; turning it off stops everything listed;
// turning it on again resumes nothing.
//
// On its first update it sets the mixer's exposed parameter "MasterVolume" to kMasterVolumeDb. When the
// mixer has no group "Master" it logs "[AudioManager::Awake] could not found 'Master' group in audio mixer!"
// once, and pooled sources play without a group. Disabling the manager stops everything and unsubscribes.
// Without an _audioParent the pooled sources are made on the manager's own object.

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioSO.h"
#include "framework/audio/IAudioInternal.h"
#include "framework/core/BaseSingleton.h"
#include "framework/core/Event.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class AudioManager : public BaseSingleton<AudioManager> {
  public:
    static inline const std::string ExposedVolumeParam = "MasterVolume";
    // What the first update sets ExposedVolumeParam to: +10 dB lifts the whole mix about 3.2 times, so
    // clips are authored with that headroom (they peak at -12 dBFS).
    static constexpr float kMasterVolumeDb = 10.0f;

    // On a pooled source, flat or (mode3D) from the source's position.
    void play(const std::shared_ptr<AudioSO>& audioSO, bool mode3D);
    // On the caller's source.
    void play(const std::shared_ptr<AudioSO>& audioSO, platform::AudioSource& audioSource);
    // Stops the asset's current source (returned to the pool when it is a pooled one).
    void stop(const std::shared_ptr<AudioSO>& audioSO);
    // Stops the asset as played on that source.
    void stop(const std::shared_ptr<AudioSO>& audioSO, platform::AudioSource& audioSource);
    bool isPlaying(const AudioSO& audioSO) const;
    // Lends a pooled source (the asset is not used).
    platform::AudioSource& generateAudioSourceIfNeeded(const AudioSO* audioSO);
    // Stops every listed element and returns their pooled sources; the list is left to the sweep.
    void stopAllAudio();

    bool isSoundOn() const { return _soundOn; }
    void setIsSoundOn(bool on);

    const std::vector<AudioElement>& playingAudioElements() const { return _playingAudioElements; }
    // Pooled sources free to lend, and lent out.
    size_t availableSourceCount() const { return _availableAudioSources.size(); }
    size_t inUseSourceCount() const { return _inUseAudioSources.size(); }
    const std::shared_ptr<platform::AudioMixerGroup>& masterGroup() const { return _masterGroup; }

  protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    GELATOWER_REFLECTED(AudioManager);

    void onSoundStateChange(platform::SceneObject* sender, Event<bool>& eventData);
    bool hasInternalAudioSource(const platform::AudioSource& source) const;
    void returnPoolAudioSource(platform::AudioSource& source);
    // The asset's internal interface, or nullptr for an asset that has none.
    static IAudioInternal* internal(AudioSO& audioSO);

    std::shared_ptr<platform::AudioMixer> _mixer;
    platform::Ref<platform::Transform> _audioParent;
    bool _soundOn = true;
    std::shared_ptr<platform::AudioMixerGroup> _masterGroup;
    std::vector<AudioElement> _playingAudioElements;
    // Last returned, first lent.
    std::vector<platform::Ref<platform::AudioSource>> _availableAudioSources;
    std::vector<platform::Ref<platform::AudioSource>> _inUseAudioSources;
    // The sweep's scratch list, kept so that steady frames allocate nothing.
    std::vector<AudioElement> _finished;
    static constexpr size_t kReservedSounds = 64;
};

}  // namespace Morv
