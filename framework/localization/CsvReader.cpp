/*
 * Cuts a text into rows in one pass, working on views of the caller's text and copying only what
 * each row keeps.
 */
#include "framework/localization/CsvReader.h"

namespace Morv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string withoutCarriageReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

CsvRow readRow(std::string_view row, int line) {
    CsvRow out;
    out.line = line;
    const size_t comma = row.find(',');
    out.hasComma = comma != std::string_view::npos;
    if (out.hasComma) {
        out.identifier = std::string(row.substr(0, comma));
        out.text = withoutCarriageReturns(row.substr(comma + 1));
    } else {
        // Without the stripping, an empty line ending in CR LF would have a lone carriage return
        // as its identifier and not count as blank.
        out.identifier = withoutCarriageReturns(row);
    }
    return out;
}

}  // namespace

std::vector<CsvRow> CsvReader::read(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRow> rows;
    int line = 1;
    while (true) {
        const size_t end = text.find('\n');
        // With no line feed left, end is npos and substr takes the whole rest, so the last row is
        // added before the loop returns.
        rows.push_back(readRow(text.substr(0, end), line++));
        if (end == std::string_view::npos) return rows;
        text.remove_prefix(end + 1);
    }
}

}  // namespace Morv
