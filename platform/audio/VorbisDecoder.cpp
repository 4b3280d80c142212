/*
 * Compiles the stb_vorbis implementation and wraps its in-memory decoder. The decoder's own buffer
 * is checked, copied into the result and freed before returning.
 */
#include "platform/audio/VorbisDecoder.h"

#include <climits>
#include <cstdlib>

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
