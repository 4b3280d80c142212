/*
 * Lists the effect kinds with zero counts at construction, then overwrites the counts from the
 * audio player when the application signals that it is quitting.
 */
#include "app/SoundTally.h"

#include "game/audio/AudioPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace app {

SoundTally::SoundTally(RunSummary& summary) : summary_(summary) {
    summary_.sounds.clear();
    for (const auto& entry : gelatowerEnumNames(AudioFX{}))
        if (entry.value != AudioFX::NoSound) summary_.sounds.emplace_back(entry.name, 0);
}

void SoundTally::start() {
    quitting_ = platform::Application::quitting().subscribe([this] { take(); });
}

void SoundTally::take() {
    // Singletons answer nothing once quitting has begun: look the player up directly.
    const AudioPlayer* player = platform::SceneObject::findObjectOfType<AudioPlayer>();
    if (!player) return;
    // Counts are matched by position, so this loop must skip the same kinds, in the same order, as
    // the constructor.
    size_t i = 0;
    for (const auto& entry : gelatowerEnumNames(AudioFX{}))
        if (entry.value != AudioFX::NoSound) summary_.sounds[i++].second = player->playCount(entry.value);
}

}  // namespace app
