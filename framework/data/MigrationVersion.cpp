/*
 * Reduces stored data versions and step names to plain integers that can be compared with each
 * other. Both name readers strip the letter V and share parseDecimal, which rejects a remainder
 * that is not a number; they differ in whether a small v is accepted. compare builds on
 * orderNumber, so it throws for the names orderNumber rejects.
 */
#include "framework/data/MigrationVersion.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Morv {

namespace {

// Decimal digits only (no sign, no blanks), within int32.
int parseDecimal(std::string_view digits, std::string_view stepName, const char* operation) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    // Checked apart from from_chars, which alone would accept a leading minus sign; from_chars in
    // turn catches a number too large for int.
    const bool allDigits =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    const auto result = std::from_chars(digits.data(), end, value);
    if (!allDigits || result.ec != std::errc() || result.ptr != end) {
        throw std::invalid_argument(std::string("[MigrationVersion::") + operation + "] Step name '" +
                                    std::string(stepName) + "' does not give a version number: '" +
                                    std::string(digits) + "' is not a decimal integer");
    }
    return value;
}

// Drops each V, not just a leading one: V1V02 gives 102.
std::string withoutCapitalV(std::string_view text) {
    std::string rest;
    rest.reserve(text.size());
    for (char c : text)
        if (c != 'V') rest.push_back(c);
    return rest;
}

}  // namespace

int MigrationVersion::threeDigit(int version) {
    std::string text = std::to_string(version);
    // Version 0 becomes 000000 and so gives 0, which is below V100; 12345 becomes 123450 and gives
    // 123.
    if (text.size() <= 5) text.resize(6, '0');
    return std::stoi(text.substr(0, 3));
}

int MigrationVersion::selectionNumber(std::string_view stepName) {
    std::string upper(stepName);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return parseDecimal(withoutCapitalV(upper), stepName, "selectionNumber");
}

int MigrationVersion::orderNumber(std::string_view stepName) {
    return parseDecimal(withoutCapitalV(stepName), stepName, "orderNumber");
}

int MigrationVersion::compare(std::string_view a, std::string_view b) {
    const int left = orderNumber(a);
    const int right = orderNumber(b);
    return left > right ? 1 : (left < right ? -1 : 0);
}

}  // namespace Morv
