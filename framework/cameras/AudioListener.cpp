/*
 * Registers the listener component for reflection, with no fields listed.
 */
#include "framework/cameras/AudioListener.h"

#include "platform/reflection/Reflect.h"

namespace Morv {

GELATOWER_REFLECT_NAMED(AudioListener, platform::Component, "AudioListener") {}

}  // namespace Morv
