#pragma once
// The authored fields of BaseAudioPlayer<T> and AudioData<T>, for the game's registration of its
// instance (in a source file of the game):
//
//   GELATOWER_REFLECT_NAMED(Morv::BaseAudioPlayer<AudioFX>, platform::Component,
//                           "Morv.BaseAudioPlayer<AudioFX>") {
//       Morv::BaseAudioPlayerFields<AudioFX>::describe(type);
//   }

#include "framework/audio/BaseAudioPlayer.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

template <typename T>
void AudioData<T>::reflect(platform::StructBuilder<AudioData<T>>& s) {
    s.field("soundFX", &AudioData<T>::soundFX).field("audio", &AudioData<T>::audio);
}

template <typename T>
struct BaseAudioPlayerFields {
    static void describe(platform::TypeBuilder<BaseAudioPlayer<T>>& type) {
        type.field("_audioList", &BaseAudioPlayer<T>::_audioList, platform::Access::Private);
    }
};

}  // namespace Morv
