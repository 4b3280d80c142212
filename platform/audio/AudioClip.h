#pragma once
// AudioClip: a decoded sound, held in memory as 16-bit samples, mono or stereo. Clips are files of the
// resources folder ("<assets root>/resources/"), in Ogg Vorbis, named by their path there without the
// extension: "Audio/ConePicked" is "resources/Audio/ConePicked.ogg". The device layer uploads a clip to
// OpenAL the first time it plays on a device (AudioDevice).
//
// load() reads a file once and shares the clip with every later caller. It checks the stream's headers and
// keeps the file's bytes; the samples are decoded the first time they are asked for (the first play on a
// device), so that loading a scene full of sounds costs next to nothing at start-up and a muted run never
// decodes at all. A file that is missing or is no Vorbis stream of one or two channels gives one warning
// naming the file (per file, for the whole run) and no clip, so that a sound without its clip stays silent
// and the game goes on; every later load looks for the file again, quietly. A stream whose headers are
// sound but whose body does not decode warns when it is decoded and plays as silence of its length.
// A path that is absolute, climbs with "..", or holds a NUL byte names no clip.
//
// In content a clip is its path, or null: {"_clips": ["Audio/ConePicked", "Audio/ConePicked2"]}.
// Loading is safe from any thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/reflection/CustomCodec.h"
#include "platform/reflection/FieldContext.h"

namespace platform {

class AudioClip {
  public:
    static constexpr const char* kExtension = ".ogg";

    // Throws std::invalid_argument unless there are one or two channels, a positive sample rate and a
    // whole number of frames.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The path the clip was loaded by ("Audio/ConePicked"), or the name given to the constructor.
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Interleaved, channels() per frame; decodes the file the first time (safe from any thread).
    const std::vector<int16_t>& samples() const;
    size_t frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    // Unique among the clips of the run: what devices key their uploaded buffers by.
    uint64_t serial() const { return serial_; }

    // The clip at `path` below Resources::folder().
    static std::shared_ptr<AudioClip> load(std::string_view path);
    // The clip at `path` below `resourcesFolder`.
    static std::shared_ptr<AudioClip> load(const std::string& resourcesFolder, std::string_view path);
    // True for a relative path that stays inside the folder.
    static bool isValidPath(std::string_view path);
    // Forgets every loaded clip and every warning given (tests, which start each from a fresh state).
    static void clearCache();

    // A clip of `frames` frames to be decoded from the Ogg Vorbis `encoded` when its samples are first read.
    AudioClip(std::string name, int channels, int sampleRate, size_t frames, std::vector<uint8_t> encoded);

  private:
    void decode() const;

    std::string name_;
    int channels_;
    int sampleRate_;
    size_t frames_;
    uint64_t serial_;
    mutable std::once_flag decoded_;
    mutable std::vector<int16_t> samples_;
    mutable std::vector<uint8_t> encoded_;  // until decoded
};

// As a reflected field: the clip's path below resources/ ("Audio/Pop"), or null; loaded from the
// context's assets folder (or the resources folder without one) when the context loads assets.
template <>
struct codec::Custom<std::shared_ptr<AudioClip>> {
    static void read(std::shared_ptr<AudioClip>& out, const Json& in, ReadContext& ctx);
    static Json write(const std::shared_ptr<AudioClip>& value, const WriteContext& ctx);
};

}  // namespace platform
