// Feeds arbitrary bytes to the table reader, and to the table reading and the table check built on it.
//
// The rows are the text split at its line feeds, on lines 1, 2, 3 ...; no text holds a carriage return
// or a line feed, and a usable row's identifier holds no comma. The usable rows, written back one
// "identifier,text" line each, read back as the same rows. The rows of a table have distinct, non-empty
// identifiers, and each of its other rows logs one line.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/CsvReader.h"
#include "framework/localization/LocalizationData.h"
#include "platform/core/Log.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The rows as a table: a byte-order mark first, so that one at the start of the first identifier stays
// text, then one line per row.
std::string write(const std::vector<Morv::CsvRow>& rows) {
    std::string text(kByteOrderMark);
    for (const Morv::CsvRow& row : rows) text += row.identifier + "," + row.text + "\n";
    return text;
}

size_t usableRows(std::string_view text) {
    const std::vector<Morv::CsvRow> rows = Morv::CsvReader::read(text);
    const bool bom = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    const std::string_view body = bom ? text.substr(kByteOrderMark.size()) : text;
    require(rows.size() == static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1);
    std::vector<Morv::CsvRow> usable;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Morv::CsvRow& row = rows[i];
        require(row.line == static_cast<int>(i) + 1);
        require(row.identifier.find('\n') == std::string::npos);
        require(row.text.find_first_of("\r\n") == std::string::npos);
        if (!row.hasComma) require(row.text.empty() && row.identifier.find('\r') == std::string::npos);
        if (!row.usable()) continue;
        require(row.identifier.find(',') == std::string::npos);
        usable.push_back(row);
    }
    const std::vector<Morv::CsvRow> again = Morv::CsvReader::read(write(usable));
    require(again.size() == usable.size() + 1 && again.back().blank());
    for (size_t i = 0; i < usable.size(); ++i) {
        require(again[i].usable());
        require(again[i].identifier == usable[i].identifier);
        require(again[i].text == usable[i].text);
    }
    return usable.size();
}

void readTables(std::string_view text, size_t usable) {
    std::set<std::string> identifiers;
    platform::LogCapture log;
    for (const auto& [identifier, value] : Morv::LocalizationData::loadCSV(text)) {
        require(!identifier.empty());
        require(identifiers.insert(identifier).second);
    }
    require(log.texts().size() == Morv::CsvReader::read(text).size() - usable);
    // The input as the key table and as a language of it.
    Morv::LocalizationData data;
    const std::string table(text);
    data.setTables({"keys.csv", {"keys", table}}, {{"de.csv", {"de", table}}});
    data.check();
    bool success = false;
    const Morv::LocalizationData::Dictionary dictionary = data.loadDictionary("de-DE", success);
    require(success);
    require(dictionary.size() <= identifiers.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Log::setConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readTables(text, usableRows(text));
    return 0;
}
