// Feeds arbitrary bytes to what loading a save file does: the string-record reader, then applying the JSON
// text to a progress record. Each input is tried as a whole save file and as the JSON text alone.
//
// A text that applies must leave a record whose own text applies to a fresh record and gives the same
// text again; a text that is refused must leave the record as it was.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "game/data/DataSO.h"
#include "game/flow/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/json/ContentError.h"
#include "platform/storage/NrbfString.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void apply(std::string_view text) {
    DataSO record;
    record.reset();
    const std::string before = record.toJson();
    try {
        record.applyJson(text);
    } catch (const platform::ContentError&) {
        require(record.toJson() == before);
        return;
    }
    const std::string after = record.toJson();
    DataSO again;
    again.applyJson(after);
    require(again.toJson() == after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Quiet, and with the record's classes registered.
    static const bool ready = (platform::Log::setConsoleEnabled(false), registerGameTypes(), true);
    (void)ready;
    try {
        apply(platform::NrbfString::read(std::span<const uint8_t>(data, size)));
    } catch (const platform::NrbfError&) {
        // Not a string record: loading reports it and stops.
    }
    apply(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
