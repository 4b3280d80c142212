#pragma once
// AudioElement: one entry of the audio manager's playing list, a source and the sound asset it plays.
// Two elements are equal when both refer to the same source and the same asset. Text form:
// "AudioSO: '<asset>', AudioSource: '<the source's current clip>'" ("null" for none).

#include <memory>
#include <string>

#include "framework/audio/AudioSO.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace Morv {

struct AudioElement {
    AudioElement(std::shared_ptr<AudioSO> audioSO, platform::AudioSource& audioSource)
        : audioSource(&audioSource), audioSO(std::move(audioSO)) {}

    // Empty once the source is destroyed.
    platform::Ref<platform::AudioSource> audioSource;
    std::shared_ptr<AudioSO> audioSO;

    bool operator==(const AudioElement& other) const {
        return audioSource == other.audioSource && audioSO == other.audioSO;
    }
    std::string toString() const;
};

}  // namespace Morv
