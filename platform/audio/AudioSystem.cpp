/*
 * Connects the audio device to the frame loop: construction settles the device and the timing
 * mode, beginFrame hooks the quit signal, and render pushes listener and source state out. Without
 * a device, render and the fade return at once. The timing mode is static in AudioSource, shared
 * by the whole process, so the destructor puts it back to false.
 */
#include "platform/audio/AudioSystem.h"

#include <chrono>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
// Gain steps of the fade on quitting.
constexpr int kQuitFadeSteps = 25;
}  // namespace

AudioSystem::AudioSystem(AudioSystemDef def) : def_(def) {
    AudioSource::setTimedByClock(def_.timedByClock);
    if (def_.mute) {
        Log::info("[AudioSystem] Muted: no sound output is opened");
    } else {
        std::string error;
        device_ = AudioDevice::openDefault(error);
        if (!device_) Log::warning("[AudioSystem] No sound output ({0}); the game runs silent", error);
    }
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, AudioSystemDef def)
    : def_(def), device_(std::move(device)) {
    AudioSource::setTimedByClock(def_.timedByClock);
}

AudioSystem::~AudioSystem() {
    AudioSource::setTimedByClock(false);
}

void AudioSystem::beginFrame() {
    // A new engine drops the application's subscriptions: listen from the first frame of the run.
    if (!listening_) quitting_ = Application::quitting().subscribe([this] { fadeOutForQuit(); });
    listening_ = true;
}

void AudioSystem::render() {
    if (!device_) return;
    if (AudioListener* listener = AudioListener::active()) {
        const Transform& t = listener->transform();
        device_->setListener(t.position(), t.forward(), t.up());
    }
    // A source disabled during this walk leaves a null entry behind, hence the check.
    for (AudioSource* source : AudioSource::enabledSources())
        if (source) source->sync();
}

// Blocks the calling thread while it fades. With quitFadeSeconds 0.5 and 25 steps, each sleep
// lasts 0.02 s and takes 4% of the starting gain off; the last step multiplies by 0.
void AudioSystem::fadeOutForQuit() {
    if (!device_ || device_->isLoopback() || def_.quitFadeSeconds <= 0.0f) return;
    const float start = device_->masterGain();
    const auto step = std::chrono::duration<float>(def_.quitFadeSeconds / kQuitFadeSteps);
    for (int i = 1; i <= kQuitFadeSteps; ++i) {
        std::this_thread::sleep_for(step);
        device_->setMasterGain(start * (1.0f - static_cast<float>(i) / kQuitFadeSteps));
    }
}

}  // namespace platform
