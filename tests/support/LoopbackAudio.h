#pragma once
// Sound tests on OpenAL Soft's loopback device: the mix is rendered into memory on request, so tests
// assert on samples. LoopbackAudio opens the device (and closes it when it goes); render() mixes the next
// stretch of time; level() and frequency() measure what came out. sineClip() makes a clip in memory.
//
//   testing_support::LoopbackAudio audio;
//   source.setClip(testing_support::sineClip(440.0f, 0.5f));
//   source.play();
//   EXPECT_GT(audio.level(audio.render(0.1f)), 0.05f);

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace testing_support {

class LoopbackAudio {
  public:
    static constexpr int kRate = 48000;

    LoopbackAudio() {
        std::string error;
        device_ = platform::AudioDevice::openLoopback(kRate, error);
        if (!device_) ADD_FAILURE() << "no loopback device: " << error;
    }
    // Hands the device over (to an AudioSystem); render() keeps working through AudioDevice::current().
    std::unique_ptr<platform::AudioDevice> take() { return std::move(device_); }
    platform::AudioDevice& device() { return *platform::AudioDevice::current(); }

    // The next `seconds` of the mix, left channel only.
    std::vector<float> render(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * kRate));
        std::vector<float> stereo;
        device().render(frames, stereo);
        std::vector<float> left(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) left[static_cast<size_t>(i)] = stereo[static_cast<size_t>(2 * i)];
        return left;
    }

    // Root mean square of the samples.
    static float level(const std::vector<float>& samples) {
        if (samples.empty()) return 0.0f;
        double sum = 0.0;
        for (float s : samples) sum += static_cast<double>(s) * s;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }
    // Hertz, from the rising zero crossings of the samples (a pure tone measures within about 1%).
    static float frequency(const std::vector<float>& samples) {
        int first = -1, last = -1, crossings = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
                ++crossings;
            }
        if (crossings < 2) return 0.0f;
        return static_cast<float>(crossings - 1) * kRate / static_cast<float>(last - first);
    }

  private:
    std::unique_ptr<platform::AudioDevice> device_;
};

// A mono sine tone at `hertz`, `seconds` long, peak `amplitude` (0..1).
inline std::shared_ptr<platform::AudioClip> sineClip(float hertz, float seconds, float amplitude = 0.5f,
                                                     std::string name = "sine") {
    const int rate = LoopbackAudio::kRate;
    std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(
            32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / rate)));
    return std::make_shared<platform::AudioClip>(std::move(name), 1, rate, std::move(samples));
}

}  // namespace testing_support
