#pragma once
// AudioData<T>: one entry of an audio player's effect table, an effect value of the game's enumeration T
// and the sound asset that plays it. Authored {"soundFX": "ConePicked", "audio":
// "data/audio/ConePicked.json"}; the fields are registered by BaseAudioPlayerFields.h.

#include <memory>

#include "framework/audio/BasicAudioSO.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

template <typename T>
struct AudioData {
    T soundFX{};
    std::shared_ptr<BasicAudioSO> audio;

    static void reflect(platform::StructBuilder<AudioData>& s);
};

}  // namespace Morv
