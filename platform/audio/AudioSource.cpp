/*
 * Plays a clip through one OpenAL source and, alongside it, tracks the play on the engine's
 * real-time clock with clockState_, offset_ and anchor_. play, pause, unPause and stop move both;
 * isPlaying, isPaused and time answer from the clock when setTimedByClock is on and from OpenAL
 * otherwise. The OpenAL source is made on the first play and is used only while the device that
 * made it is current, which liveSource checks before each use. Settings are kept in the component,
 * so they can change without a source, and ensureSource and sync send them to a new one.
 */
#include "platform/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace platform {

namespace {

// OpenAL caps a source's gain at its AL_MAX_GAIN, 1 by default; a group may raise a sound by up to
// AudioMixerGroup::kMaxVolumeDb.
const float kMaxGain = AudioMixerGroup::decibelsToGain(AudioMixerGroup::kMaxVolumeDb);

// Shared by all sources. It decides only which side the queries read; the clock fields are kept up
// in both modes.
bool g_timedByClock = false;

// Seconds of the engine's real-time clock; 0 without an engine.
double now() {
    return Engine::exists() ? Engine::current().clock().realTime : 0.0;
}

// NaN counts as the low end.
float held(float value, float low, float high) {
    // A comparison with NaN is false, which selects low; std::clamp would let NaN through.
    return value >= low ? std::min(value, high) : low;
}

ALint stateOf(unsigned int source) {
    // Without a source the state stays AL_INITIAL, which counts as neither playing nor paused.
    ALint state = AL_INITIAL;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

AudioSource::~AudioSource() {
    release();
    // Still listed only when its onDisable threw half-way.
    if (enabledIndex_ >= 0 && Engine::exists()) Engine::current().enabled<AudioSource>().remove(*this);
}

const std::vector<AudioSource*>& AudioSource::enabledSources() {
    return Engine::enabledMembers<AudioSource>();
}

void AudioSource::setTimedByClock(bool timed) {
    g_timedByClock = timed;
}

bool AudioSource::timedByClock() {
    return g_timedByClock;
}

// ---- Settings ----------------------------------------------------------------------------------------

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it. For another clip, stop() comes first:
    // isPlaying and time dereference _clip while the clock is playing or paused, so a null clip
    // must not arrive in those states.
    if (clip == _clip) return;
    stop();
    _clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    _volume = held(volume, 0.0f, 1.0f);
    sync();
}

void AudioSource::setPitch(float pitch) {
    // The clock times the rest of a play at the new rate.
    if (clockState_ == ClockState::Playing) {
        // Banks the time played so far at the old pitch, so this must precede the change of
        // _pitch. Two seconds at pitch 1 followed by one second at pitch 2 give 2 + 1 * 2 = 4
        // seconds into the clip.
        offset_ = clockOffset();
        anchor_ = now();
    }
    _pitch = held(pitch, kMinPitch, kMaxPitch);
    if (unsigned int s = liveSource()) alSourcef(s, AL_PITCH, _pitch);
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    if (unsigned int s = liveSource()) alSourcei(s, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::setSpatialBlend(float blend) {
    _spatialBlend = held(blend, 0.0f, 1.0f);
    sync();
}

void AudioSource::setStereoPan(float pan) {
    _stereoPan = held(pan, -1.0f, 1.0f);
    sync();
}

void AudioSource::setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    _output = std::move(group);
    sync();
}

float AudioSource::effectiveGain() const {
    return _output ? _volume * _output->gain() : _volume;
}

// ---- Playing -----------------------------------------------------------------------------------------

unsigned int AudioSource::liveSource() const {
    AudioDevice* device = AudioDevice::current();
    // The serial is compared because a later device may give out the same source number for a
    // different source.
    return device && source_ && deviceSerial_ == device->serial() ? source_ : 0;
}

unsigned int AudioSource::ensureSource() {
    if (unsigned int s = liveSource()) return s;
    AudioDevice* device = AudioDevice::current();
    if (!device) return 0;
    source_ = device->createSource();
    deviceSerial_ = device->serial();
    // A new source has no buffer and default settings, so the record of what was sent is reset to
    // values that cannot match: a gain is never negative, and placement is only ever recorded as 0
    // or 1. The next sync then sends everything.
    boundClip_ = 0;
    sentGain_ = -1.0f;
    sentPositional_ = -1;
    sentPan_ = 0.0f;
    if (!source_) return 0;
    // kMaxGain is 10^(20 / 20) = 10, so a full-volume source in a group at +20 dB is not held to
    // 1.
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    alSourcef(source_, AL_PITCH, _pitch);
    alSourcei(source_, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    alSourcef(source_, AL_REFERENCE_DISTANCE, _minDistance);
    alSourcef(source_, AL_MAX_DISTANCE, std::max(_maxDistance, _minDistance));
    return source_;
}

void AudioSource::release() {
    // If the device has changed or closed, the source went with it, and only the number is
    // forgotten.
    if (unsigned int s = liveSource()) AudioDevice::current()->deleteSource(s);
    source_ = 0;
}

double AudioSource::clockOffset() const {
    if (clockState_ != ClockState::Playing) return offset_;
    // offset_ holds the clip time reached at anchor_; only the real time since then is scaled by
    // pitch.
    return offset_ + (now() - anchor_) * _pitch;
}

void AudioSource::play() {
    // A source without a clip starts and ends at once.
    if (!_clip)
        clockState_ = ClockState::Stopped;
    else if (clockState_ != ClockState::Playing) {
        // A paused play keeps its offset and resumes, while one already playing starts over.
        // alSourcePlay treats paused and playing sources the same way, so the clock and OpenAL
        // agree.
        if (clockState_ == ClockState::Stopped) offset_ = 0.0;
        clockState_ = ClockState::Playing;
        anchor_ = now();
    } else {
        offset_ = 0.0;
        anchor_ = now();
    }
    const unsigned int s = ensureSource();
    // The clock has already started, so in clock mode a play is timed even without a device or a
    // free source.
    if (!s) return;
    const uint64_t clipSerial = _clip ? _clip->serial() : 0;
    if (clipSerial != boundClip_) {
        // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped
        // first.
        alSourceStop(s);
        const unsigned int buffer = _clip ? AudioDevice::current()->bufferFor(*_clip) : 0;
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        boundClip_ = clipSerial;
    }
    // Gain and placement are sent before the start, so the first samples are not heard with old
    // values.
    sync();
    alSourcePlay(s);
}

void AudioSource::stop() {
    clockState_ = ClockState::Stopped;
    offset_ = 0.0;
    if (unsigned int s = liveSource()) alSourceStop(s);
}

void AudioSource::pause() {
    // A play that has run out still has clockState_ Playing; the isPlaying() test keeps it from
    // turning into a paused one.
    if (clockState_ == ClockState::Playing && isPlaying()) {
        offset_ = clockOffset();
        clockState_ = ClockState::Paused;
    }
    if (unsigned int s = liveSource(); s && stateOf(s) == AL_PLAYING) alSourcePause(s);
}

void AudioSource::unPause() {
    if (clockState_ == ClockState::Paused) {
        clockState_ = ClockState::Playing;
        // Moving the anchor leaves the paused stretch out of clockOffset.
        anchor_ = now();
    }
    if (unsigned int s = liveSource(); s && stateOf(s) == AL_PAUSED) alSourcePlay(s);
}

bool AudioSource::isPlaying() const {
    if (!g_timedByClock) return stateOf(liveSource()) == AL_PLAYING;
    // No event marks the end of a clip: a play without loop counts as over once its offset reaches
    // the clip's length. play() enters Playing only with a clip, so _clip is set when it is read.
    return clockState_ == ClockState::Playing && (_loop || clockOffset() < _clip->length());
}

bool AudioSource::isPaused() const {
    if (!g_timedByClock) return stateOf(liveSource()) == AL_PAUSED;
    return clockState_ == ClockState::Paused;
}

float AudioSource::time() const {
    if (g_timedByClock) {
        if (!isPlaying() && !isPaused()) return 0.0f;
        const double length = _clip->length();
        const double at = clockOffset();
        // A looping offset keeps growing, so it is wrapped: 7.5 seconds into a 3 second clip reads
        // as 1.5.
        return static_cast<float>(_loop && length > 0.0 ? std::fmod(at, length) : at);
    }
    const unsigned int s = liveSource();
    if (!s) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(s, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// ---- Per frame ---------------------------------------------------------------------------------------

void AudioSource::sync() {
    const unsigned int s = liveSource();
    if (!s) return;
    // Worked out on every call, because a mixer group's volume can change without the source being
    // told.
    if (const float gain = effectiveGain(); gain != sentGain_) {
        alSourcef(s, AL_GAIN, gain);
        sentGain_ = gain;
    }
    sendPlacement(s);
}

void AudioSource::sendPlacement(unsigned int s) {
    if (positional()) {
        const glm::vec3 p = transform().position();
        // The mode settings are sent only when the source turns positional; the position itself
        // goes out every time, as the object may have moved.
        if (sentPositional_ != 1) {
            alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
            alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
        }
        alSource3f(s, AL_POSITION, p.x, p.y, -p.z);
        sentPositional_ = 1;
    } else if (sentPositional_ != 0 || sentPan_ != _stereoPan) {
        // Flat: relative to the listener and never attenuated by distance; centred at the listener itself,
        // panned one unit away in the direction the pan gives (a quarter turn either way at -1 and 1).
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
        // The angle is the pan times half of pi. A pan of 0.5 gives about (0.71, 0, -0.71), ahead
        // and to the right, since -z is forward in OpenAL; a pan of 1 gives (1, 0, 0).
        const float angle = _stereoPan * 1.5707964f;
        if (_stereoPan == 0.0f)
            alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
        else
            alSource3f(s, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
        sentPositional_ = 0;
        sentPan_ = _stereoPan;
    }
}

// ---- Lifecycle ---------------------------------------------------------------------------------------

void AudioSource::awake() {
    // Authored values are held to their ranges as the setters hold them.
    _volume = held(_volume, 0.0f, 1.0f);
    _pitch = held(_pitch, kMinPitch, kMaxPitch);
    _spatialBlend = held(_spatialBlend, 0.0f, 1.0f);
    _stereoPan = held(_stereoPan, -1.0f, 1.0f);
    _minDistance = held(_minDistance, 0.0f, _maxDistance);
    // Without an authored mixer and group, an output set from code stays; a group found below
    // replaces it.
    if (!_outputMixer || _outputGroup.empty()) return;
    auto groups = _outputMixer->findMatchingGroups(_outputGroup);
    if (groups.empty()) {
        Log::warning("[AudioSource::awake] '{0}' has no group '{1}'; '{2}' plays without one",
                     _outputMixer->assetPath(), _outputGroup, sceneObject().name());
        return;
    }
    _output = groups.front();
}

void AudioSource::onEnable() {
    Engine::current().enabled<AudioSource>().add(*this);
    // Comes after awake has held the authored values to their ranges and resolved the output
    // group, so the first play uses both.
    if (_playOnAwake && _clip) play();
}

void AudioSource::onDisable() {
    // Disabling stops the sound but keeps the OpenAL source for the next play; onDestroy gives it
    // back.
    stop();
    Engine::current().enabled<AudioSource>().remove(*this);
}

void AudioSource::onDestroy() {
    // The destructor calls release() again, which then finds source_ at 0 and deletes nothing.
    release();
}

GELATOWER_REFLECT(AudioSource, Component) {
    // The fields are written directly, past the setters, which is why awake applies the ranges
    // again.
    type.field("clip", &AudioSource::_clip, Access::Private)
        .field("volume", &AudioSource::_volume, Access::Private)
        .field("pitch", &AudioSource::_pitch, Access::Private)
        .field("loop", &AudioSource::_loop, Access::Private)
        .field("playOnAwake", &AudioSource::_playOnAwake, Access::Private)
        .field("spatialBlend", &AudioSource::_spatialBlend, Access::Private)
        .field("stereoPan", &AudioSource::_stereoPan, Access::Private)
        .field("minDistance", &AudioSource::_minDistance, Access::Private)
        .field("maxDistance", &AudioSource::_maxDistance, Access::Private)
        .field("outputMixer", &AudioSource::_outputMixer, Access::Private)
        .field("outputGroup", &AudioSource::_outputGroup, Access::Private);
}

}  // namespace platform
