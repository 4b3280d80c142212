#pragma once
// Stateless helpers: Unix time stamps, hexadecimal colour strings and the memory address of an object.
//
// Time stamps are whole seconds since 1970-01-01 00:00:00 UTC (int64). Colours are glm::vec4 (red, green,
// blue, alpha, each 0 to 1); hexadecimal strings are "#RRGGBB".

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "framework/utility/LocalDateTime.h"

namespace Morv::Utility {

class Utils {
  public:
    // Whole seconds from the epoch to now (UTC), truncated toward zero.
    static int64_t timestamp();

    // The local calendar time of the instant `unixTimeStamp` seconds after the epoch, to the nearest
    // millisecond. A stamp outside years 1 to 9999 (or NaN) throws std::logic_error
    // "[Utils::UnixTimeStampToDateTime] Time stamp is out of range".
    static LocalDateTime UnixTimeStampToDateTime(double unixTimeStamp);

    // Whole minutes (resp. seconds) elapsed from `timestamp` to now, truncated toward zero; negative for a
    // stamp in the future. The span is measured between instants, so time zones and daylight-saving
    // changes do not enter it. Spans beyond the int32 range saturate.
    static int32_t getMinutesFrom(int64_t timestamp);
    static int32_t getSecondsFrom(int64_t timestamp);

    // "#" and six hexadecimal digits (either case; anything after them is ignored) give the colour of the
    // three digit pairs over 255 with alpha 1. Any other text gives opaque black.
    static glm::vec4 hexToColor(std::string_view hex);

    // "#RRGGBB" in upper case, two digits per channel: each of red, green and blue, clamped to 0..1 (NaN as
    // 0), times 255, truncated toward zero. Alpha is ignored.
    static std::string colorToHex(const glm::vec4& color);

    struct MemoryAddress {
        // "0x" and the address in upper-case hexadecimal without leading zeros ("0x0" for nullptr).
        static std::string Get(const void* a);
    };
};

}  // namespace Morv::Utility
