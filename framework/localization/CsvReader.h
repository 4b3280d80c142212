#pragma once
// CsvReader: splits a text table into its rows, each an identifier and its text.
//
// A table is UTF-8 text of rows separated by line feeds. In each row the first comma separates the
// identifier (everything before it) from the text (everything after it, further commas included). There
// is no quoting or escaping and nothing is trimmed: `hello,Hallo, Welt` is hello and "Hallo, Welt", and
// `b,"quoted"` keeps its quotes. Every carriage return in the text is removed, so a table saved with
// CR LF line ends reads as one saved with LF. A UTF-8 byte-order mark at the start is skipped.
//
// Every row comes back, also those that cannot be used: a row without a comma, or with the comma as its
// first character (an empty identifier). Splitting at line feeds, a table that ends with one ends with an
// empty row, and the empty text is one empty row. Each row knows its line (1 for the first).

#include <string>
#include <string_view>
#include <vector>

namespace Morv {

struct CsvRow {
    int line = 0;
    // The text before the first comma; the whole row, carriage returns removed, when it has none.
    std::string identifier;
    // The text after the first comma, carriage returns removed.
    std::string text;
    bool hasComma = false;

    // An identifier and its text: a comma, and something before it.
    bool usable() const { return hasComma && !identifier.empty(); }
    // Nothing but a line end: an empty line, or the row after the last line feed.
    bool blank() const { return !hasComma && identifier.empty(); }
};

class CsvReader {
  public:
    static std::vector<CsvRow> read(std::string_view text);
};

}  // namespace Morv
