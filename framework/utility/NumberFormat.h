#pragma once
// Text forms of numbers for display, in the one culture the platform runs with: "." is the decimal mark and
// "," the group separator (groups of three digits). Every number the framework or the game shows goes
// through here, so a change of culture is made in this one place.

#include <string>

namespace Morv::Utility {

class NumberFormat {
  public:
    // Default text form: the shortest digits that read back to the same value, in fixed notation for
    // decimal exponents from -5 to 14 ("12.34", "2000000000", "0.0001") and in scientific notation
    // otherwise ("1E+15", "2.251799813685248E+15", "1E-06"). No group separators. Zero of either sign is
    // "0"; the special values are "NaN", "Infinity" and "-Infinity".
    static std::string defaultText(double value);
    static std::string defaultText(float value);

    // One decimal with group separators ("1,234.5", "-2.5", "0.0"); halves round away from zero, and a
    // value that rounds to zero carries no sign. Special values take their default text form.
    static std::string groupedOneDecimal(float value);
};

}  // namespace Morv::Utility
