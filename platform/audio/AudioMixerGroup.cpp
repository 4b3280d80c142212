/*
 * Holds a volume in decibels and multiplies linear gains up the parent chain on each request, so a
 * change to a parent is heard in its children without any update.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixerGroup::AudioMixerGroup(std::string name, float volumeDb, std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), volumeDb_(0.0f), parent_(std::move(parent)) {
    // Goes through the setter so that authored volumes get the same limits.
    setVolumeDb(volumeDb);
}

std::string AudioMixerGroup::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void AudioMixerGroup::setVolumeDb(float decibels) {
    volumeDb_ = std::isnan(decibels) ? 0.0f : std::clamp(decibels, kMinVolumeDb, kMaxVolumeDb);
}

float AudioMixerGroup::gain() const {
    const float own = decibelsToGain(volumeDb_);
    // For example, -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    return parent_ ? own * parent_->gain() : own;
}

float AudioMixerGroup::decibelsToGain(float decibels) {
    if (decibels <= kMinVolumeDb) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace platform
