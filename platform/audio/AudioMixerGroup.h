#pragma once
// AudioMixerGroup: one group of an AudioMixer. Sources routed to it (AudioSource::setOutputAudioMixerGroup)
// play at their own volume times the group's gain, and a group's gain is its own volume times its
// parent's gain, up to the root group.
//
// Volumes are in decibels: 0 dB leaves a sound as it is, -6 dB halves its amplitude, +10 dB multiplies
// it by about 3.16. They are held within kMinVolumeDb (silence) and kMaxVolumeDb. Groups are made by
// their mixer and live as long as it.

#include <memory>
#include <string>

namespace platform {

class AudioMixer;

class AudioMixerGroup {
  public:
    // At or below this a group is silent.
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;

    AudioMixerGroup(std::string name, float volumeDb, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& name() const { return name_; }
    // "Master/Effects": the names from the root group down to this one.
    std::string path() const;
    const AudioMixerGroup* parent() const { return parent_.get(); }

    float volumeDb() const { return volumeDb_; }
    // Held within [kMinVolumeDb, kMaxVolumeDb].
    void setVolumeDb(float decibels);
    // Linear amplitude factor of this group and its ancestors: 10^(dB/20) each, 0 at kMinVolumeDb.
    float gain() const;

    static float decibelsToGain(float decibels);

  private:
    std::string name_;
    float volumeDb_;
    std::shared_ptr<AudioMixerGroup> parent_;
};

}  // namespace platform
