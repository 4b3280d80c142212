/*
 * Turns a sound asset's settings into calls on an audio source. The public play and stop go to the
 * audio manager, while playInternal, playBatchInternal and stopInternal touch the source directly;
 * the test hooks call these without asking the manager first. The remembered source links a play
 * to later stop and pitch calls, and the clip, batch and pitch counters carry over from one play
 * to the next. The content checks and the field registration at the end cover the authored values,
 * not this run-time state.
 */
#include "framework/audio/BasicAudioSO.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "framework/audio/AudioManager.h"
#include "platform/assets/ContentCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

using platform::AudioSource;
using platform::Log;

namespace {

// Sounds draw from a generator of their own, so that how many sounds play never changes the game's shared
// random sequence (and a run with a fixed seed plays the same with sound or without).
std::mt19937& soundRandom() {
    // One generator serves every sound asset, so each draw shifts what the next sound gets. The
    // fixed seed makes a run with the same order of draws repeat the same choices.
    static std::mt19937 generator(5489u);
    return generator;
}

// Uniform from range.minValue to range.maxValue, both included (either order).
float pick(const RangedFloat& range) {
    // Sorting the ends lets a range authored as 1.6 to 1.0 draw like 1.0 to 1.6.
    const float low = std::min(range.minValue, range.maxValue);
    const float high = std::max(range.minValue, range.maxValue);
    // Equal ends return at once without a draw, so a fixed volume does not advance the generator.
    // The negated test also sends NaN here, away from the distribution, which needs ordered
    // bounds.
    if (!(high > low)) return low;
    // The distribution excludes its upper bound; moving that bound one float up lets the maximum
    // itself be drawn.
    return std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1.0f))(soundRandom());
}

}  // namespace

BasicAudioSO::BasicAudioSO() = default;
BasicAudioSO::~BasicAudioSO() = default;

// ---- AudioSO -----------------------------------------------------------------------------------------

void BasicAudioSO::play(AudioSource* source) {
    if (!source) {
        Log::error("[BasicAudioSO::play] Source is null!");
        return;
    }
    // Remembered before the manager is asked, so stop() and the pitch accessors know the source
    // even if no manager exists yet.
    _source = source;
    if (AudioManager* manager = AudioManager::instance()) manager->play(shared(), *source);
}

void BasicAudioSO::stop() {
    AudioManager* manager = AudioManager::instance();
    if (!manager) return;
    // With a remembered source only that pairing is stopped; otherwise the manager is given the
    // asset alone.
    if (AudioSource* source = _source.get())
        manager->stop(shared(), *source);
    else
        manager->stop(shared());
}

void BasicAudioSO::resetIndexes() {
    _clipPlayIndex = 0;
    _batchPlayIndex = 0;
    _pitchStep = 0;
}

// Reading has a side effect: if a varied play left the source at 1.3 and the range starts at 1.0,
// this call drops it to 1.0.
float BasicAudioSO::pitch() {
    AudioSource* source = _source.get();
    if (!source) return _pitch.minValue;
    source->setPitch(_pitch.minValue);
    return source->pitch();
}

void BasicAudioSO::setPitch(float value) {
    // Collapsing the range also flattens variation: random and stepped plays both yield this value
    // from now on, and the authored range is gone from this object.
    _pitch.minValue = _pitch.maxValue = value;
    if (AudioSource* source = _source.get()) source->setPitch(value);
}

// ---- Playing -----------------------------------------------------------------------------------------

const std::shared_ptr<platform::AudioClip>& BasicAudioSO::chooseClip(
    const std::vector<std::shared_ptr<platform::AudioClip>>& clips, int& index) {
    // The list must not be empty: size() - 1 would wrap and the modulo would divide by zero. Both
    // callers check first. The result refers into the list itself.
    const int count = static_cast<int>(clips.size());
    if (_randomClipPlay)
        return clips[std::uniform_int_distribution<size_t>(0, clips.size() - 1)(soundRandom())];
    // An index left from a longer list starts the round again.
    if (index < 0 || index >= count) index = 0;
    const auto& clip = clips[static_cast<size_t>(index)];
    // With three clips, index 2 plays the last one and wraps to 0.
    index = (index + 1) % count;
    return clip;
}

void BasicAudioSO::applyVariedPitch(AudioSource& source) {
    // Leaves the source's pitch as the caller set it.
    if (!_usePitch) return;
    if (_randomPitch) {
        source.setPitch(pick(_pitch));
        return;
    }
    // Content checks ask for at least one step; fewer would divide by zero.
    const int steps = std::max(_pitchStepCount, 1);
    if (_pitchStep < 0 || _pitchStep >= steps) _pitchStep = 0;
    // The maximum is never reached while the ends differ: for 1.0 to 1.6 in 8 steps, step 1 gives
    // 1.075 and the last, step 7, gives 1.525. Normal and batch plays advance the same step
    // counter.
    const float t = static_cast<float>(_pitchStep) / static_cast<float>(steps);
    source.setPitch(_pitch.minValue + (_pitch.maxValue - _pitch.minValue) * t);
    _pitchStep = (_pitchStep + 1) % steps;
}

// Does not record the source; stopInternal acts on the one set by play, setSource or a test hook.
void BasicAudioSO::playInternal(AudioSource& source) {
    if (_clips.empty()) {
        Log::error("[BasicAudioSO::play(AudioSource)] No audio clip available.");
        return;
    }
    const std::shared_ptr<platform::AudioClip>& clip = chooseClip(_clips, _clipPlayIndex);
    source.setClip(clip);
    // Set first so that, without varied pitch, the source does not keep the pitch of an earlier
    // sound.
    source.setPitch(_pitch.minValue);
    applyVariedPitch(source);
    source.setLoop(_loop);
    source.setVolume(pick(_volume));
    if (!clip) Log::info("[BasicAudioSO::play(AudioSource)] Clip is null!");
    source.play();
}

void BasicAudioSO::playBatchInternal(AudioSource& source) {
    if (_batch.empty()) {
        Log::warning(
            "[BasicAudioSO::play(AudioSource)] No batch audio clip available. Fallback to play method.");
        // The fallback goes through play(), so it records the source and needs a manager to be
        // heard.
        play(&source);
        return;
    }
    // Batch clips take turns on their own index, independent of the normal clips.
    source.setClip(chooseClip(_batch, _batchPlayIndex));
    applyVariedPitch(source);
    source.setVolume(pick(_batchVolume));
    source.play();
}

void BasicAudioSO::stopInternal() {
    if (AudioSource* source = _source.get()) source->stop();
}

void BasicAudioSO::testPlay(AudioSource& source) {
    // Recorded so that testStop can find the source.
    _source = &source;
    playInternal(source);
}

void BasicAudioSO::testStop() {
    stopInternal();
}

void BasicAudioSO::testBatch(AudioSource& source) {
    _source = &source;
    playBatchInternal(source);
}

// ---- Content -----------------------------------------------------------------------------------------

namespace {

// Reports the first end out of bounds, minValue before maxValue: a _volume of 0.5 to 1.2 gives
// "/fields/_volume/maxValue". NaN fails too. Reversed ends pass, since pick sorts them and a
// stepped pitch then simply descends.
std::optional<platform::ContentProblem> outside(const char* field, const RangedFloat& range,
                                                const MinMaxRangeAttribute& bounds) {
    for (auto [end, value] : {std::pair{"minValue", range.minValue}, std::pair{"maxValue", range.maxValue}})
        if (!(value >= bounds.min() && value <= bounds.max()))
            return platform::ContentProblem{
                std::string("/fields/") + field + "/" + end,
                "a value from " + Log::toText(bounds.min()) + " to " + Log::toText(bounds.max())};
    return std::nullopt;
}

// Stops at the first problem. An empty batch is accepted because batch plays fall back to a normal
// one.
std::optional<platform::ContentProblem> checkSound(const BasicAudioSO& sound) {
    if (sound.clips().empty()) return platform::ContentProblem{"/fields/_clips", "at least one clip"};
    if (auto p = outside("_volume", sound.volume(), BasicAudioSO::kVolumeRange)) return p;
    if (auto p = outside("_batchVolume", sound.batchVolume(), BasicAudioSO::kVolumeRange)) return p;
    if (auto p = outside("_pitch", sound.pitchRange(), BasicAudioSO::kPitchRange)) return p;
    // The step count matters only for stepped pitch, so other modes may hold any number.
    if (sound.usePitch() && !sound.randomPitch() && sound.pitchStepCount() < 1)
        return platform::ContentProblem{"/fields/_pitchStepCount", "at least one pitch step"};
    return std::nullopt;
}

}  // namespace

void addBasicAudioSOChecks() {
    platform::ContentCheck::add<BasicAudioSO>(checkSound);
}

GELATOWER_REFLECT_NAMED(BasicAudioSO, AudioSO, "Morv.BasicAudioSO") {
    // Assets refer to fields by these strings, so renaming one breaks existing data. The counters
    // and the source are left out as run-time state.
    type.field("_clips", &BasicAudioSO::_clips, platform::Access::Private)
        .field("_batch", &BasicAudioSO::_batch, platform::Access::Private)
        .field("_requiredCountForBatch", &BasicAudioSO::_requiredCountForBatch, platform::Access::Private)
        .field("_volume", &BasicAudioSO::_volume, platform::Access::Private)
        .field("_batchVolume", &BasicAudioSO::_batchVolume, platform::Access::Private)
        .field("_pitch", &BasicAudioSO::_pitch, platform::Access::Private)
        .field("_pitchStepCount", &BasicAudioSO::_pitchStepCount, platform::Access::Private)
        .field("_randomClipPlay", &BasicAudioSO::_randomClipPlay, platform::Access::Private)
        .field("_randomPitch", &BasicAudioSO::_randomPitch, platform::Access::Private)
        .field("_usePitch", &BasicAudioSO::_usePitch, platform::Access::Private)
        .field("_loop", &BasicAudioSO::_loop, platform::Access::Private);
}

}  // namespace Morv
