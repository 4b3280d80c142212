/*
 * Keeps enabled listeners in the engine's list, so that active() can pick the front one.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Engine.h"
#include "platform/reflection/Reflect.h"

namespace platform {

AudioListener::~AudioListener() {
    // Reached with an index of 0 or more only if the listener is still listed; the engine may be
    // gone by then, hence the second test.
    if (enabledIndex_ >= 0 && Engine::exists()) Engine::current().enabled<AudioListener>().remove(*this);
}

AudioListener* AudioListener::active() {
    const std::vector<AudioListener*>& listeners = Engine::enabledMembers<AudioListener>();
    return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::onEnable() {
    Engine::current().enabled<AudioListener>().add(*this);
}

void AudioListener::onDisable() {
    Engine::current().enabled<AudioListener>().remove(*this);
}

GELATOWER_REFLECT(AudioListener, Component) {}

}  // namespace platform
