#pragma once
// A calendar date and time of day in the device's local time zone.

namespace Morv::Utility {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;       // 0 to 60 (60 only for a leap second the zone data knows of)
    int millisecond = 0;  // 0 to 999

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace Morv::Utility
