#pragma once
// Decoding of Ogg Vorbis files (the clip format of the game's sound folder) by stb_vorbis, whose
// implementation this layer compiles once, in VorbisDecoder.cpp.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct DecodedAudio {
    int channels = 0;
    int sampleRate = 0;            // frames per second
    std::vector<int16_t> samples;  // interleaved, channels per frame
};

// What the first and the last page of an Ogg Vorbis stream tell without decoding it.
struct VorbisHeader {
    int channels = 0;
    int sampleRate = 0;  // frames per second
    size_t frames = 0;   // the last page's granule position
};

// Reads the identification header and the frame count of `bytes`, in microseconds where a decode takes
// milliseconds; false with the reason decodeVorbis would give when the stream is not a Vorbis stream of one
// or two channels with at least one frame.
bool readVorbisHeader(std::span<const uint8_t> bytes, VorbisHeader& out, std::string& error);

// The whole stream of `bytes`; false, with a one-phrase reason in `error`, when it is not a Vorbis stream
// of one or two channels with at least one frame.
bool decodeVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);

}  // namespace platform
