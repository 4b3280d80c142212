/*
 * Turns floating-point values into display text by two routes. The default route takes the
 * shortest scientific digits from std::to_chars and only rearranges them, so no further rounding
 * happens. The grouped route rounds to whole tenths first and builds its text from the digits of
 * that number. Both hand NaN and the infinities to one helper before any digit work starts.
 */
#include "framework/utility/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Morv::Utility {

namespace {

// Decimal exponents written in fixed notation: [kFixedMinExponent, kFixedEndExponent).
constexpr int kFixedMinExponent = -5;
constexpr int kFixedEndExponent = 15;

std::string specialText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Lays out shortest round-trip scientific text ("-1.2345e+03") in the default form.
std::string layOut(std::string_view scientific) {
    std::string result;
    if (scientific.front() == '-') {
        result = "-";
        scientific.remove_prefix(1);
    }
    const size_t ePos = scientific.find('e');
    std::string digits(1, scientific[0]);
    // With a single digit, as in "1e+15", the 'e' sits at index 1 and there is no point to skip.
    if (ePos > 1) digits.append(scientific.substr(2, ePos - 2));
    const int exponent = std::atoi(std::string(scientific.substr(ePos + 1)).c_str());

    if (exponent < kFixedMinExponent || exponent >= kFixedEndExponent) {
        result += digits[0];
        if (digits.size() > 1) result += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return result + tail;
    }
    // For 1.2e-03 the digits are "12" and two zeros are put in front: "0.0012".
    if (exponent < 0) return result + "0." + std::string(-exponent - 1, '0') + digits;
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // Pads with zeros up to the units place: 2e+09 has one digit and needs ten.
    if (digits.size() <= integerDigits)
        return result + digits + std::string(integerDigits - digits.size(), '0');
    return result + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// A template so that a float reaches to_chars as a float: 0.1f gives "0.1", while the widened
// double would need many more digits.
template <typename T>
std::string defaultTextOf(T value) {
    if (!std::isfinite(value)) return specialText(value);
    if (value == 0) return "0";
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return layOut(std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace

std::string NumberFormat::defaultText(double value) {
    return defaultTextOf(value);
}

std::string NumberFormat::defaultText(float value) {
    return defaultTextOf(value);
}

std::string NumberFormat::groupedOneDecimal(float value) {
    if (!std::isfinite(value)) return specialText(value);
    // A float times ten is exact in double precision, so the rounding sees the float's true value.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    char text[64];
    // At least two digits, so that one is left before the decimal mark: 0.5 is 5 tenths, "05", and
    // shows as "0.5".
    std::snprintf(text, sizeof text, "%02.0f", std::fabs(tenths));
    const std::string_view digits(text);
    const std::string_view integer = digits.substr(0, digits.size() - 1);

    std::string result = tenths < 0 ? "-" : "";
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: in "1234" that is before
        // the 2.
        if (i > 0 && (integer.size() - i) % 3 == 0) result += ',';
        result += integer[i];
    }
    result += '.';
    result += digits.back();
    return result;
}

}  // namespace Morv::Utility
