/*
 * Plays a music asset on whatever source the caller passes. The asset remembers no source, so
 * stop, pause, resume and the fades must be given the one that play was given. The clip is the
 * only state that changes here, filled in by the first load; fades live in the returned animation
 * handles.
 */
#include "framework/audio/MusicSO.h"

#include "framework/audio/BasicAudioSO.h"
#include "platform/animation/Tween.h"
#include "platform/assets/ContentCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

using platform::AudioSource;

MusicSO::MusicSO() = default;
MusicSO::~MusicSO() = default;

void MusicSO::cache() {
    // A clip already present, loaded or authored, wins over the name.
    if (!_music) _music = platform::AudioClip::load(assetFullPath());
}

void MusicSO::play(AudioSource& source) {
    cache();
    source.setClip(_music);
    // Every play rewrites the settings, which restores the volume after a fade-out left it at 0.
    source.setVolume(_volume);
    source.setPitch(_pitch);
    source.setLoop(_loop);
    source.play();
}

void MusicSO::stop(AudioSource& source) {
    source.stop();
}

void MusicSO::pause(AudioSource& source) {
    source.pause();
}

void MusicSO::resume(AudioSource& source) {
    // Sets no clip, volume or pitch again, so a changed volume survives the pause.
    source.play();
}

platform::AnimationHandle MusicSO::fadeIn(float duration, AudioSource& source,
                                          std::function<void()> onComplete) {
    // Silences the source at once, before the animation's first step.
    source.setVolume(0.0f);
    platform::Ref<AudioSource> target(&source);
    return platform::Tween::value(
               0.0f, _volume, duration, [target](float v) { target->setVolume(v); }, source)
        .ease(platform::Ease::InExpo)
        .onComplete([done = std::move(onComplete)] {
            // Calling an empty std::function would throw.
            if (done) done();
        });
}

platform::AnimationHandle MusicSO::fadeOut(float duration, AudioSource& source,
                                           std::function<void()> onComplete) {
    platform::Ref<AudioSource> target(&source);
    // Starting at the present volume avoids a jump: a source at 0.4 fades from 0.4, not from
    // _volume.
    return platform::Tween::value(
               source.volume(), 0.0f, duration, [target](float v) { target->setVolume(v); }, source)
        .ease(platform::Ease::InExpo)
        .onComplete([target, done = std::move(onComplete)] {
            // The stop comes before the callback, so the callback can start another track on the
            // same source without having it cut off.
            if (AudioSource* s = target.get()) s->stop();
            if (done) done();
        });
}

namespace {

// The same bounds as a sound's (BasicAudioSO), for one value.
std::optional<platform::ContentProblem> outside(const char* field, float value,
                                                const MinMaxRangeAttribute& bounds) {
    // Both bounds are allowed; NaN fails the comparison and is reported.
    if (value >= bounds.min() && value <= bounds.max()) return std::nullopt;
    return platform::ContentProblem{
        std::string("/fields/") + field,
        "a value from " + platform::Log::toText(bounds.min()) + " to " + platform::Log::toText(bounds.max())};
}

std::optional<platform::ContentProblem> checkMusic(const MusicSO& music) {
    // Either a name or a clip is enough; whether the name finds a file is not tested here.
    if (music.assetName().empty() && !music.music())
        return platform::ContentProblem{"/fields/_assetName",
                                        "the name of a clip below " + MusicSO::kBasePath};
    if (auto p = outside("_volume", music.volume(), BasicAudioSO::kVolumeRange)) return p;
    return outside("_pitch", music.pitch(), BasicAudioSO::kPitchRange);
}

}  // namespace

void addMusicSOChecks() {
    platform::ContentCheck::add<MusicSO>(checkMusic);
}

GELATOWER_REFLECT_NAMED(MusicSO, platform::DataAsset, "Morv.MusicSO") {
    // Registering _music lets an asset carry its clip directly, without a name.
    type.field("_music", &MusicSO::_music, platform::Access::Private)
        .field("_assetName", &MusicSO::_assetName, platform::Access::Private)
        .field("_volume", &MusicSO::_volume, platform::Access::Private)
        .field("_pitch", &MusicSO::_pitch, platform::Access::Private)
        .field("_loop", &MusicSO::_loop, platform::Access::Private);
}

}  // namespace Morv
