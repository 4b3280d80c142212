#include "framework/utility/NumberParser.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/utility/NumberFormat.h"
#include "platform/core/Log.h"

namespace Morv {

std::string NumberParser::parseNumber(double num) {
    if (!(num >= 1000.0) || std::isinf(num)) return Utility::NumberFormat::defaultText(num);

    // "d.dddE+x": the rounding to four significant digits already renormalises a carry (999999 gives
    // "1.000E+06"), so the exponent written here is the one that matches the digits shown.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.3E", num);
    const int exponent = std::atoi(std::strchr(scientific, 'E') + 1);
    const size_t group = static_cast<size_t>(exponent / 3);
    if (group >= suffixes.size()) return "ERR";

    std::string text{scientific[0], scientific[2], scientific[3]};
    const size_t integerDigits = static_cast<size_t>(exponent % 3) + 1;
    if (integerDigits < text.size()) text.insert(integerDigits, 1, ',');
    text += suffixes[group];
    return text;
}

void NumberParser::testParse() {
    double value = 8.0;
    for (int i = 0; i < 100; ++i) {
        platform::Log::info("Parsing : {0} - {1}", Utility::NumberFormat::defaultText(value),
                            parseNumber(value));
        value *= 8.0;
    }
}

}  // namespace Morv
