#pragma once
// AudioSystem: the engine system that owns the sound output of a run.
//
//   platform::AudioSystem audio({.mute = options.mute, .quitFadeSeconds = 0.5f});
//   host.addSystem(audio);
//
// Made, it opens the system's default output (AudioDevice::openDefault). When none can be opened it logs
// one warning, "[AudioSystem] No sound output (<reason>); the game runs silent", and the run goes on
// silent: every audio call works and nothing plays. With `mute` it opens no device on purpose, with one
// information line. Tests hand it a device of their own (a loopback one).
//
// Once per frame (render) it places OpenAL's listener at the active AudioListener and sends every
// enabled AudioSource's position and gain. When the application quits after the system's first frame,
// with quitFadeSeconds above 0 and a device that plays out loud, it fades the whole mix to silence over
// that many seconds of real time before the run shuts down, so that quitting does not cut the sound off.
// Destroying it closes the device.

#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/Signal.h"

namespace platform {

class AudioDevice;

struct AudioSystemDef {
    bool mute = false;
    float quitFadeSeconds = 0.0f;
    // While the system lives, sources play for their clips' lengths on the engine's clock instead of as
    // the device says (AudioSource::setTimedByClock): for fixed-step runs, whose frames do not follow real
    // time. Default false.
    bool timedByClock = false;
};

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(AudioSystemDef def = {});
    // Plays on `device`, which may be null (silent).
    explicit AudioSystem(std::unique_ptr<AudioDevice> device, AudioSystemDef def = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The device, or nullptr while the run is silent.
    AudioDevice* device() const { return device_.get(); }

    void beginFrame() override;
    void render() override;

  private:
    void fadeOutForQuit();

    AudioSystemDef def_;
    std::unique_ptr<AudioDevice> device_;
    ScopedConnection quitting_;
    bool listening_ = false;
};

}  // namespace platform
