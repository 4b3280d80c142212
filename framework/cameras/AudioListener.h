#pragma once
// AudioListener: the scene object that sound is heard from; a follow camera switches it on and off with
// its camera output. The engine's listener (platform/audio/AudioListener.h), under the framework's name.

#include "platform/audio/AudioListener.h"

namespace Morv {

using AudioListener = platform::AudioListener;

}  // namespace Morv
