#pragma once
// AudioDevice: an open OpenAL Soft output and its context. At most one device is open at a time; while it
// is, it is current() and every AudioSource plays on it. While none is open, sound is silent: sources
// accept every call and play nothing.
//
// Two kinds:
//   openDefault()   the system's default output, mixed and played by OpenAL's own thread; what the sound
//                   libraries print while it looks for one is logged as information lines when none opens;
//   openLoopback()  ALC_SOFT_loopback: no sound card; the mix is rendered into memory when render() is
//                   called, as stereo 32-bit float frames, so that tests can assert on samples.
//
// The device owns the OpenAL objects made on it: the sources AudioSource components ask for and one
// buffer per clip, uploaded the first time the clip plays. Closing the device (destroying it) deletes
// them all; components then find their source gone and ask the next device for a new one.
//
// Coordinates: the engine's world is left-handed (y up, +z forward), OpenAL's right-handed; positions and
// directions handed to OpenAL here have their z negated. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

class AudioClip;

class AudioDevice {
  public:
    // Throws std::logic_error when a device is open already. Null, with the reason in `error`, when no
    // output can be opened.
    static std::unique_ptr<AudioDevice> openDefault(std::string& error);
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate, std::string& error);
    // The open device, or nullptr.
    static AudioDevice* current();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isLoopback() const { return loopback_; }
    // Frames per second of the mix.
    int sampleRate() const { return sampleRate_; }
    // The output's name as OpenAL gives it.
    const std::string& name() const { return name_; }
    // Unique among the devices of the run: what sources check their OpenAL name against.
    uint64_t serial() const { return serial_; }

    // Loopback only (a programming error otherwise): mixes the next `frames` frames into `out`, which
    // is resized to 2 x frames interleaved left and right samples.
    void render(int frames, std::vector<float>& out);

    // A new OpenAL source, or 0 (with one warning for the device's life) when OpenAL has none left.
    unsigned int createSource();
    void deleteSource(unsigned int source);
    // The clip's buffer on this device, uploaded on first use; 0 when OpenAL refuses it.
    unsigned int bufferFor(const AudioClip& clip);

    // The listener, in world space.
    void setListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);
    // Gain of the whole mix, 0..1. Default 1.
    void setMasterGain(float gain);
    float masterGain() const { return masterGain_; }

  private:
    AudioDevice() = default;
    static std::unique_ptr<AudioDevice> finishOpen(std::unique_ptr<AudioDevice> device, const int* attributes,
                                                   std::string& error);

    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    bool loopback_ = false;
    int sampleRate_ = 0;
    std::string name_;
    uint64_t serial_ = 0;
    float masterGain_ = 1.0f;
    bool sourcesExhausted_ = false;
    std::vector<unsigned int> sources_;
    std::unordered_map<uint64_t, unsigned int> buffers_;  // by clip serial
};

}  // namespace platform
