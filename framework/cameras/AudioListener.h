#pragma once
// AudioListener: marks the scene object that sound is heard from; a follow camera switches it on and off
// with its camera output. A stand-in until the engine plays sound: it holds nothing and does nothing, and
// the engine's own listener takes its content name, "AudioListener", when sound output arrives.

#include "platform/core/Component.h"

namespace Morv {

class AudioListener : public platform::Component {};

}  // namespace Morv
