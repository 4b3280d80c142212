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

// The whole stream of `bytes`; false, with a one-phrase reason in `error`, when it is not a Vorbis stream
// of one or two channels with at least one frame.
bool decodeVorbis(std::span<const uint8_t> bytes, DecodedAudio& out, std::string& error);

}  // namespace platform
