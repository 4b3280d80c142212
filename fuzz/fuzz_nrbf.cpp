// Feeds arbitrary bytes to the save files' string-record reader, and round-trips what it accepts.
//
// Each input is tried twice: as a stream, which read() must either reject with NrbfError or accept with a
// text that write() and read() carry through unchanged; and as a text, which must survive write then read.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/NrbfString.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    try {
        const std::string text = platform::NrbfString::read(bytes);
        const std::vector<uint8_t> again = platform::NrbfString::write(text);
        require(platform::NrbfString::read(again) == text);
        // The writer uses the shortest length prefix, so its stream is never longer than an accepted one.
        require(again.size() <= size);
    } catch (const platform::NrbfError&) {
        // Rejected streams are expected; anything else escaping is a fault the fuzzer reports.
    }

    const std::string_view asText(reinterpret_cast<const char*>(data), size);
    require(platform::NrbfString::read(platform::NrbfString::write(asText)) == asText);
    return 0;
}
