#include "platform/audio/VorbisDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// stb_vorbis is C written to compile as C++ too; its own style trips warnings that say nothing about
// this project's code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wtype-limits"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

uint64_t littleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// An Ogg page header: "OggS", version 0, then the header type, granule position (8 bytes), stream serial
// number, page number and checksum (4 bytes each) and the segment count.
constexpr size_t kPageHeader = 27;

bool isPageStart(std::span<const uint8_t> bytes, size_t at) {
    return at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0 &&
           bytes[at + 4] == 0;
}

}  // namespace

bool readVorbisHeader(std::span<const uint8_t> bytes, VorbisHeader& out, std::string& error) {
    error = "not an Ogg Vorbis stream";
    if (!isPageStart(bytes, 0)) return false;
    // The first page holds the identification header alone: packet type 1, "vorbis", version 0, the channel
    // count and the sample rate.
    const size_t body = kPageHeader + bytes[26];
    if (bytes.size() < body + 16) return false;
    const uint8_t* id = bytes.data() + body;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || littleEndian(id + 7, 4) != 0) return false;
    const int channels = id[11];
    const uint64_t rate = littleEndian(id + 12, 4);
    if (rate == 0 || rate > INT_MAX) return false;
    if (channels < 1 || channels > 2) {
        error = channels == 0 ? "not an Ogg Vorbis stream" : "only mono and stereo streams play";
        return false;
    }
    // The last page of the same stream whose granule position is set (-1 marks a page on which no packet
    // ends) gives the frame count.
    const uint64_t serial = littleEndian(bytes.data() + 14, 4);
    uint64_t frames = 0;
    for (size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        if (!isPageStart(bytes, at) || littleEndian(bytes.data() + at + 14, 4) != serial) continue;
        const uint64_t granule = littleEndian(bytes.data() + at + 6, 8);
        if (granule == ~uint64_t{0}) continue;
        frames = granule;
        break;
    }
    if (frames == 0 || frames > static_cast<uint64_t>(INT_MAX)) {
        error = "the stream holds no sound";
        return false;
    }
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    out.frames = static_cast<size_t>(frames);
    return true;
}

bool decodeVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size would be cut short by the cast
    // below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "the file is too large";
        return false;
    }
    int channels = 0;
    int sampleRate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                &sampleRate, &samples);
    // On failure the count is negative. The buffer may still be null here, which free() accepts.
    if (frames < 0 || !samples) {
        std::free(samples);
        error = "not an Ogg Vorbis stream";
        return false;
    }
    // The result is filled only after these checks, so a failed call leaves `out` as it was.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || frames == 0) {
        std::free(samples);
        error = frames == 0 ? "the stream holds no sound" : "only mono and stereo streams play";
        return false;
    }
    out.channels = channels;
    out.sampleRate = sampleRate;
    // The count is per channel: 1000 stereo frames are 2000 samples. Multiplying as size_t avoids
    // int overflow.
    out.samples.assign(samples, samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(samples);
    return true;
}

}  // namespace platform
