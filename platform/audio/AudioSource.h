#pragma once
// AudioSource: plays a clip from its scene object on the open AudioDevice.
//
// Settings (each may be authored): the clip, volume 0..1 (default 1), pitch kMinPitch..kMaxPitch (a
// playback-rate factor, default 1), loop (default false), play on awake (default true: the source starts
// when it is enabled, if it has a clip), spatial blend 0..1 (default 0: heard flat, the same wherever the
// source stands; from 0.5 up it is heard from its position, fading between minDistance and maxDistance
// world units; OpenAL has nothing in between), a stereo pan -1..1 for flat sources (default 0: centred;
// -1 hard left, 1 hard right, heard from that direction in front of the listener at full gain; positional
// sources ignore it), and an output group of a mixer (none by default), whose
// gain multiplies the volume. Values outside their range are held at its ends.
//
// play() starts the clip from its beginning, or, for a paused source, where it was paused. A source
// without a clip starts and ends at once, silently. Disabling the component stops it.
//
// Without an open device (no sound output, or --mute) every call works and keeps the settings, and
// nothing plays: isPlaying() stays false. A source asks the device for its OpenAL source on its first
// play and keeps it until it is destroyed or the device closes.
//
// The audio system calls sync() for every enabled source once per frame; it sends the position of a
// positional source and any change of the gain to OpenAL.
//
// Who says whether a source plays: by default the device (OpenAL's state of the source, always false
// without a device). Timed by the clock (setTimedByClock, which AudioSystemDef::timedByClock sets for
// fixed-step runs), a source plays from play() for its clip's length divided by its pitch on the engine's
// real-time clock (Clock::realTime), for ever when it loops, paused time not counted, whether a device
// is open or not; isPlaying(), isPaused() and time() then follow that clock. Headless frames outpace
// real time: timed by the device, the same run would see its sounds end after a different number of
// frames on every machine and under every load.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

class AudioSource : public Component {
  public:
    // OpenAL takes pitches above 0; past about 4 its resampler turns a clip into noise.
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 4.0f;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A different clip stops the source.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    void setVolume(float volume);
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    bool playOnAwake() const { return _playOnAwake; }
    void setPlayOnAwake(bool play) { _playOnAwake = play; }
    float spatialBlend() const { return _spatialBlend; }
    void setSpatialBlend(float blend);
    bool positional() const { return _spatialBlend >= 0.5f; }
    float stereoPan() const { return _stereoPan; }
    void setStereoPan(float pan);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _output; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip; 0 when nothing plays.
    float time() const;
    // The gain OpenAL plays at: volume times the output group's gain.
    float effectiveGain() const;

    void sync();
    // Every enabled source, in the order they were enabled (the audio system's per-frame pass).
    static const std::vector<AudioSource*>& enabledSources();
    // Playing state from the engine's clock instead of the device (see above). Default false.
    static void setTimedByClock(bool timed);
    static bool timedByClock();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    GELATOWER_REFLECTED(AudioSource);

    // The OpenAL source on the open device, made when needed; 0 without a device.
    unsigned int ensureSource();
    // The OpenAL source when it belongs to the open device, else 0.
    unsigned int liveSource() const;
    void release();
    void sendPlacement(unsigned int source);
    // Seconds into the clip on the engine's clock, past the clip's length for a finished play.
    double clockOffset() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    float _spatialBlend = 0.0f;
    float _stereoPan = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    // Authored routing: a mixer and the path of one of its groups, resolved when the source wakes.
    std::shared_ptr<AudioMixer> _outputMixer;
    std::string _outputGroup;
    std::shared_ptr<AudioMixerGroup> _output;

    // The play as the clock times it: stopped, playing since realTime anchor_ from offset_ seconds into the
    // clip, or paused offset_ seconds into it.
    enum class ClockState { Stopped, Playing, Paused };
    ClockState clockState_ = ClockState::Stopped;
    double anchor_ = 0.0;
    double offset_ = 0.0;

    unsigned int source_ = 0;
    uint64_t deviceSerial_ = 0;
    uint64_t boundClip_ = 0;
    float sentGain_ = -1.0f;
    int sentPositional_ = -1;
    float sentPan_ = 0.0f;
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in enabledSources(), -1 when not enabled
};

}  // namespace platform
