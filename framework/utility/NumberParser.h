#pragma once
// Suffix notation of large numbers for display: three significant digits and the name of the thousands
// group, with "," as the decimal mark of the notation ("2,00K", "12,3K", "150K", "2,50M", "1,00AA").

#include <array>
#include <string>
#include <string_view>

namespace Morv {

class NumberParser {
  public:
    // Index = number of thousands groups: "" (units), K, M, B, T, Q, then AA, BB, ... ZZ (groups 6 to 31).
    static constexpr std::array<std::string_view, 32> suffixes{
        "",   "K",  "M",  "B",  "T",  "Q",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ",
        "KK", "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

    // Numbers below 1000 (also negative ones, NaN and the infinities) keep their default text form. From
    // 1000 up: the number rounded to four significant digits, of which the first three are shown, then the
    // suffix of its thousands group. A rounding that carries into a new digit moves the number into the
    // next place (999999 is "1,00M"). "ERR" past the last suffix (10^96 and up).
    static std::string parseNumber(double num);

    // Logs "Parsing : <value> - <parseNumber(value)>" for 8, 64, 512, ..., 8^100 (each value 8 times the
    // last, 100 lines).
    static void testParse();
};

}  // namespace Morv
