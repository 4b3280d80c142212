#pragma once
// Version numbers of save data and the version names of migration steps.
//
// A data version is an int32 stored in the progress record. Migration steps are keyed by its three-digit
// form: the first three decimal digits, after padding a text of 5 characters or fewer with "0" on the
// right to 6 characters (1 -> 100, 12 -> 120, 101 -> 101, 1010 -> 101, 101000 -> 101, 1010000 -> 101).
// A step is named "V" followed by the digits of the three-digit version it brings the data to ("V101").

#include <string>
#include <string_view>

namespace Morv {

class MigrationVersion {
  public:
    static int threeDigit(int version);

    // The number of a step name for selection: upper-cased, every "V" removed, the rest read as a decimal
    // integer ("V101" and "v101" give 101). Throws std::invalid_argument, with a message naming the step,
    // when the rest is not a decimal integer that fits an int32.
    static int selectionNumber(std::string_view stepName);

    // The number of a step name for ordering: every capital "V" removed, the case kept, the rest read as a
    // decimal integer. Same error as selectionNumber.
    static int orderNumber(std::string_view stepName);

    // 1 when a's order number is greater than b's, -1 when smaller, 0 when equal.
    static int compare(std::string_view a, std::string_view b);
};

}  // namespace Morv
