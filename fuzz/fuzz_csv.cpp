// Feeds arbitrary bytes to the comma-separated reader, and to the table reading and the table check built
// on it.
//
// Every record starts on a later line than the one before. A record read without error, written back
// with every field quoted, reads back as the same fields; so does the whole sound part of the input. The
// rows of a table have distinct, non-empty identifiers.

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

// The records as a spreadsheet would save them: every field quoted, quotes doubled, line feeds.
std::string write(const std::vector<Morv::CsvRecord>& records) {
    std::string text;
    for (const Morv::CsvRecord& record : records) {
        for (size_t i = 0; i < record.fields.size(); ++i) {
            if (i > 0) text += ',';
            text += '"';
            for (char c : record.fields[i]) {
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        }
        text += '\n';
    }
    return text;
}

void readRecords(std::string_view text) {
    const std::vector<Morv::CsvRecord> records = Morv::CsvReader::read(text);
    std::vector<Morv::CsvRecord> sound;
    int line = 0;
    for (const Morv::CsvRecord& record : records) {
        require(record.line > line);
        require(!record.fields.empty());
        line = record.line;
        for (const std::string& field : record.fields) require(field.find('\r') == std::string::npos);
        if (record.error.empty()) sound.push_back(record);
    }
    const std::vector<Morv::CsvRecord> again = Morv::CsvReader::read(write(sound));
    require(again.size() == sound.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        require(again[i].error.empty());
        require(again[i].fields == sound[i].fields);
    }
}

void readTables(std::string_view text) {
    std::set<std::string> identifiers;
    for (const auto& [identifier, value] : Morv::LocalizationData::loadCSV(text, "fuzz.csv")) {
        require(!identifier.empty());
        require(identifiers.insert(identifier).second);
    }
    // The input as the key table and as a language of it.
    Morv::LocalizationData data;
    const std::string table(text);
    data.setTables({"keys.csv", {"keys", table}}, {{"de.csv", {"de", table}}});
    data.check();
    bool success = false;
    data.loadDictionary("de-DE", success);
    require(success);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Log::setConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readRecords(text);
    readTables(text);
    return 0;
}
