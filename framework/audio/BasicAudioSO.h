#pragma once
// BasicAudioSO: a sound as a data asset: its clips, chosen at random or in turn; a volume range; a pitch
// range that may be stepped or random; looping; and a batch variant with clips and a volume range of its
// own.
//
//   {"type": "Morv.BasicAudioSO", "fields": {"_clips": ["Audio/ConePicked"],
//     "_volume": {"minValue": 0.9, "maxValue": 1.0}, "_pitch": {"minValue": 1.0, "maxValue": 1.6},
//     "_pitchStepCount": 8, "_usePitch": true}}
//
// One play (playInternal, through the audio manager) picks the clip: at random, or the next in turn
// (a, b, c, a, ...); sets the pitch: the range's minimum, or, with _usePitch, a random pitch in the range
// or the next step, minimum + (maximum - minimum) x step / _pitchStepCount with the step going 0, 1, ...,
// _pitchStepCount - 1 and round again; sets the loop flag and a random volume in the range; then starts
// the source. resetIndexes() puts the clip, batch and pitch counters back to 0; nothing else does.
//
// Messages: "[BasicAudioSO::play] Source is null!" (error) for play without a source;
// "[BasicAudioSO::play(AudioSource)] No audio clip available." (error) for a play with no clips;
// "[BasicAudioSO::play(AudioSource)] Clip is null!" (information) for a chosen clip that is missing (the
// source starts, silently); "[BasicAudioSO::play(AudioSource)] No batch audio clip available. Fallback to
// play method." (warning) for a batch play with no batch clips, which plays a normal one instead.
//
// Content checks (--validate): the clip list is not empty; both ends of each volume range lie in
// kVolumeRange and of the pitch range in kPitchRange, what the sources accept; a stepped pitch has at
// least one step.

#include <memory>
#include <vector>

#include "framework/audio/AudioSO.h"
#include "framework/audio/IAudioInternal.h"
#include "framework/utility/MinMaxRangeAttribute.h"
#include "framework/utility/RangedFloat.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class AudioClip;
}

namespace Morv {

class BasicAudioSO : public AudioSO, public IAudioInternal {
  public:
    static constexpr MinMaxRangeAttribute kVolumeRange{0.0f, 1.0f};
    static constexpr MinMaxRangeAttribute kPitchRange{platform::AudioSource::kMinPitch,
                                                      platform::AudioSource::kMaxPitch};

    BasicAudioSO();
    ~BasicAudioSO() override;

    // AudioSO.
    void play(platform::AudioSource* source) override;
    void stop() override;
    void resetIndexes() override;
    // Reading sets the source's pitch to the range's minimum and returns the source's pitch (the minimum
    // when the asset has no source); writing makes the range that one value and gives it to the source.
    float pitch() override;
    void setPitch(float value) override;
    int requiredCountForBatch() const override { return _requiredCountForBatch; }
    bool isLooped() const override { return _loop; }
    platform::AudioSource* source() const override { return _source.get(); }
    void setSource(platform::AudioSource* source) override { _source = source; }

    // IAudioInternal.
    void playInternal(platform::AudioSource& source) override;
    void stopInternal() override;
    void playBatchInternal(platform::AudioSource& source) override;

    // Authoring-tool hooks: they play on `source` directly, past the manager and the sound switch.
    void testPlay(platform::AudioSource& source);
    void testStop();
    void testBatch(platform::AudioSource& source);

    const std::vector<std::shared_ptr<platform::AudioClip>>& clips() const { return _clips; }
    const std::vector<std::shared_ptr<platform::AudioClip>>& batch() const { return _batch; }
    const RangedFloat& volume() const { return _volume; }
    const RangedFloat& batchVolume() const { return _batchVolume; }
    const RangedFloat& pitchRange() const { return _pitch; }
    int pitchStepCount() const { return _pitchStepCount; }
    bool randomClipPlay() const { return _randomClipPlay; }
    bool randomPitch() const { return _randomPitch; }
    bool usePitch() const { return _usePitch; }

  private:
    GELATOWER_REFLECTED(BasicAudioSO);

    // The next clip of `clips`: at random, or the one `index` names, after which `index` moves on.
    const std::shared_ptr<platform::AudioClip>& chooseClip(
        const std::vector<std::shared_ptr<platform::AudioClip>>& clips, int& index);
    // With _usePitch, the random or next stepped pitch to the source.
    void applyVariedPitch(platform::AudioSource& source);

    std::vector<std::shared_ptr<platform::AudioClip>> _clips;
    std::vector<std::shared_ptr<platform::AudioClip>> _batch;
    int _requiredCountForBatch = 3;
    RangedFloat _volume{1.0f, 1.0f};
    RangedFloat _batchVolume{1.0f, 1.0f};
    RangedFloat _pitch{1.0f, 1.0f};
    int _pitchStepCount = 10;
    bool _randomClipPlay = false;
    bool _randomPitch = false;
    bool _usePitch = false;
    bool _loop = false;
    int _clipPlayIndex = 0;
    int _batchPlayIndex = 0;
    int _pitchStep = 0;
    platform::Ref<platform::AudioSource> _source;
};

}  // namespace Morv
