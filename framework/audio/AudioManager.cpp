/*
 * Lends audio sources to sound assets and takes them back when the sound ends. A play moves a
 * source from the available list to the in-use list, records the pair of asset and source, then
 * hands the source to the asset through IAudioInternal. Stopping returns the source at once but
 * leaves the record, which the next update removes. Because of that delay a record can outlive its
 * loan, so the code asks the in-use list, not the records, whether a source is on loan.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "framework/core/MorvConstants.h"
#include "framework/core/MorvExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

using platform::AudioSource;

// ---- Lifecycle ---------------------------------------------------------------------------------------

void AudioManager::awake() {
    _playingAudioElements.clear();
    _availableAudioSources.clear();
    _inUseAudioSources.clear();
    // Room for kReservedSounds sounds at once, so that a new peak of overlapping effects in play
    // allocates nothing; the lists grow past it when they must.
    _playingAudioElements.reserve(kReservedSounds);
    _finished.reserve(kReservedSounds);
    _availableAudioSources.reserve(kReservedSounds);
    _inUseAudioSources.reserve(kReservedSounds);
    // A manager without a mixer gets an empty list here, so it ends in the same warning as a mixer
    // without the group.
    auto groups = _mixer ? _mixer->findMatchingGroups("Master")
                         : std::vector<std::shared_ptr<platform::AudioMixerGroup>>{};
    if (groups.empty()) {
        platform::Log::warning("[AudioManager::Awake] could not found 'Master' group in audio mixer!");
        return;
    }
    _masterGroup = groups.front();
}

void AudioManager::start() {
    if (_mixer) _mixer->setFloat(ExposedVolumeParam, kMasterVolumeDb);
}

void AudioManager::onEnable() {
    MorvExtensions::addListener(this, MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED,
                                &AudioManager::onSoundStateChange);
}

void AudioManager::onDisable() {
    stopAllAudio();
    MorvExtensions::removeListener(this, MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED,
                                   &AudioManager::onSoundStateChange);
}

// ---- The pool ----------------------------------------------------------------------------------------

AudioSource& AudioManager::generateAudioSourceIfNeeded(const AudioSO*) {
    AudioSource* source = nullptr;
    // A pooled source destroyed by someone else is dropped, not lent.
    while (!source && !_availableAudioSources.empty()) {
        // A destroyed source reads as null and keeps the loop going. With A, B and a destroyed
        // source in the list, the last is dropped, B is lent and A stays.
        source = _availableAudioSources.back().get();
        _availableAudioSources.pop_back();
    }
    if (!source) {
        platform::Transform* parent = _audioParent.get();
        platform::SceneObject& holder = parent ? parent->sceneObject() : sceneObject();
        source = &holder.addComponent<AudioSource>();
        source->setOutputAudioMixerGroup(_masterGroup);
        source->setPlayOnAwake(false);
    }
    // Reused and new sources both pass through here; without this entry a source would count as
    // the caller's own and never return to the pool.
    _inUseAudioSources.emplace_back(source);
    return *source;
}

bool AudioManager::hasInternalAudioSource(const AudioSource& source) const {
    return std::any_of(_inUseAudioSources.begin(), _inUseAudioSources.end(),
                       [&](const platform::Ref<AudioSource>& s) { return s.get() == &source; });
}

// A source that is not on loan is ignored. This makes a second return harmless and keeps one
// source from standing in the available list twice, where two sounds could borrow it at once.
void AudioManager::returnPoolAudioSource(AudioSource& source) {
    auto it = std::find_if(_inUseAudioSources.begin(), _inUseAudioSources.end(),
                           [&](const platform::Ref<AudioSource>& s) { return s.get() == &source; });
    if (it == _inUseAudioSources.end()) return;
    _inUseAudioSources.erase(it);
    _availableAudioSources.emplace_back(&source);
}

// A run-time cast, because AudioSO itself does not declare the internal interface. Callers test
// for null and skip the asset's own play or stop step.
IAudioInternal* AudioManager::internal(AudioSO& audioSO) {
    return dynamic_cast<IAudioInternal*>(&audioSO);
}

// ---- Playing and stopping ----------------------------------------------------------------------------

void AudioManager::play(const std::shared_ptr<AudioSO>& audioSO, bool mode3D) {
    if (!_soundOn || !audioSO) return;
    AudioSource& source = generateAudioSourceIfNeeded(audioSO.get());
    source.setSpatialBlend(mode3D ? 1.0f : 0.0f);
    source.setStereoPan(0.0f);
    // Set before playing so that stop(audioSO) and isPlaying can find the source. A second play of
    // the same asset replaces it; the earlier source is then reachable only through its record.
    audioSO->setSource(&source);
    _playingAudioElements.emplace_back(audioSO, source);
    if (IAudioInternal* sound = internal(*audioSO)) sound->playInternal(source);
}

void AudioManager::play(const std::shared_ptr<AudioSO>& audioSO, AudioSource& audioSource) {
    if (!_soundOn || !audioSO) return;
    const AudioElement element(audioSO, audioSource);
    // Replaying an asset on the same source keeps a single record, yet playInternal below still
    // runs each time.
    if (std::find(_playingAudioElements.begin(), _playingAudioElements.end(), element) ==
        _playingAudioElements.end())
        _playingAudioElements.push_back(element);
    if (IAudioInternal* sound = internal(*audioSO)) sound->playInternal(audioSource);
}

void AudioManager::stop(const std::shared_ptr<AudioSO>& audioSO, AudioSource& audioSource) {
    if (!audioSO) return;
    const AudioElement element(audioSO, audioSource);
    if (std::find(_playingAudioElements.begin(), _playingAudioElements.end(), element) !=
        _playingAudioElements.end())
        if (IAudioInternal* sound = internal(*audioSO)) sound->stopInternal();
    // Not tied to the record: a source borrowed directly through generateAudioSourceIfNeeded, and
    // so never listed, goes back this way too.
    if (hasInternalAudioSource(audioSource)) returnPoolAudioSource(audioSource);
}

void AudioManager::stop(const std::shared_ptr<AudioSO>& audioSO) {
    if (!audioSO) return;
    // Read before the asset's source is cleared below, since the pointer is still needed to return
    // the source to the pool.
    AudioSource* source = audioSO->source();
    if (!source) return;
    if (IAudioInternal* sound = internal(*audioSO)) sound->stopInternal();
    audioSO->setSource(nullptr);
    if (hasInternalAudioSource(*source)) returnPoolAudioSource(*source);
}

bool AudioManager::isPlaying(const AudioSO& audioSO) const {
    const AudioSource* source = audioSO.source();
    return source && source->isPlaying();
}

void AudioManager::stopAllAudio() {
    for (AudioElement& element : _playingAudioElements) {
        if (element.audioSO)
            if (IAudioInternal* sound = internal(*element.audioSO)) sound->stopInternal();
        AudioSource* source = element.audioSource.get();
        if (!source) continue;
        // The asset stops only the source it played on last; an earlier play of the same asset on
        // another source must stop too, or switching the sound off would leave it playing.
        source->stop();
        if (hasInternalAudioSource(*source)) returnPoolAudioSource(*source);
    }
}

void AudioManager::update() {
    // A pooled source destroyed by someone else is no longer lent out.
    std::erase_if(_inUseAudioSources, [](const platform::Ref<AudioSource>& s) { return !s.alive(); });
    // Finished records are copied out first and erased in a second pass, because erasing inside
    // the first loop would invalidate its iterators.
    _finished.clear();
    for (const AudioElement& element : _playingAudioElements) {
        const AudioSource* source = element.audioSource.get();
        if (!source || !source->isPlaying()) _finished.push_back(element);
    }
    for (const AudioElement& element : _finished) {
        auto it = std::find(_playingAudioElements.begin(), _playingAudioElements.end(), element);
        // One record goes per finished entry. If an asset is played, stopped and played again
        // before an update, the same source can be lent again and the same pair is listed twice;
        // both copies then land in the scratch list and each removes one.
        if (it != _playingAudioElements.end()) _playingAudioElements.erase(it);
        if (AudioSource* source = element.audioSource.get(); source && hasInternalAudioSource(*source))
            returnPoolAudioSource(*source);
    }
    // Drops the shared pointers now, so finished assets are not kept alive until the next frame;
    // the capacity stays.
    _finished.clear();
}

// ---- The sound switch --------------------------------------------------------------------------------

void AudioManager::setIsSoundOn(bool on) {
    // Changed before stopping, so a play request that arrives while sounds are being stopped is
    // refused and cannot grow the list being walked.
    _soundOn = on;
    if (!on) stopAllAudio();
}

void AudioManager::onSoundStateChange(platform::SceneObject*, Event<bool>& eventData) {
    // Goes through the setter, as writing the flag alone would leave current sounds running.
    setIsSoundOn(eventData.data());
}

// Only the authored settings are reflected; awake looks up the master group and resets the source
// lists.
GELATOWER_REFLECT_NAMED(AudioManager, platform::Component, "Morv.AudioManager") {
    type.field("_mixer", &AudioManager::_mixer, platform::Access::Private)
        .field("_audioParent", &AudioManager::_audioParent, platform::Access::Private)
        .field("_soundOn", &AudioManager::_soundOn, platform::Access::Private);
}

}  // namespace Morv
