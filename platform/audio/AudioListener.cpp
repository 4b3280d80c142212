#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/reflection/Reflect.h"

namespace platform {

namespace {

std::vector<AudioListener*>& registry() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

AudioListener::~AudioListener() {
    if (registered_) std::erase(registry(), this);
}

AudioListener* AudioListener::active() {
    return registry().empty() ? nullptr : registry().front();
}

void AudioListener::onEnable() {
    if (!registered_) registry().push_back(this);
    registered_ = true;
}

void AudioListener::onDisable() {
    std::erase(registry(), this);
    registered_ = false;
}

GELATOWER_REFLECT(AudioListener, Component) {}

}  // namespace platform
