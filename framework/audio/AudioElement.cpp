/*
 * Builds the text form of a playing-list entry, putting "null" for a missing asset, a destroyed
 * source or a source that has no clip.
 */
#include "framework/audio/AudioElement.h"

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace Morv {

std::string AudioElement::toString() const {
    const std::string asset = audioSO ? audioSO->toString() : "null";
    platform::AudioSource* source = audioSource.get();
    const std::string clip = source && source->clip() ? source->clip()->name() : "null";
    return platform::Log::fill("AudioSO: '{0}', AudioSource: '{1}'", std::array{asset, clip}.data(), 2);
}

}  // namespace Morv
