/*
 * Loads a key table and the translation tables, and joins one of them to the key table by row
 * identifier to get a dictionary from key to translation. onEnable or setTables has to fill the
 * tables before a lookup finds anything; bestTable then picks one for a language code, and
 * loadDictionary parses both texts anew at each call. _tables and _tableFields run in parallel,
 * the second naming the field each table came from. check reads the raw rows itself, because it
 * needs the line numbers and the unusable rows that loadCSV drops.
 */
#include "framework/localization/LocalizationData.h"

#include <algorithm>

#include "framework/localization/CsvReader.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

namespace {

constexpr std::string_view kTextExtensions[] = {"", ".txt", ".csv"};

// What is wrong with a row that cannot be used, for --validate; "" for a usable or a blank one.
std::string rowProblem(const CsvRow& row) {
    if (row.usable() || row.blank()) return {};
    if (!row.hasComma) return "an identifier and its text, with a comma between them";
    return "an identifier before the first comma";
}

// The part before the first hyphen: "pt-BR" gives "pt". Without a hyphen find gives npos and the
// whole code comes back, so "ro" stays "ro".
std::string languageOf(std::string_view code) {
    return std::string(code.substr(0, code.find('-')));
}

// The table at resource path `path`, its file named relative to the assets folder; false when missing.
bool readTable(const std::string& path, LocalizationData::Table& out) {
    const std::optional<std::string> file = platform::Resources::find(path, kTextExtensions);
    // `out` is written only after both lookups have succeeded, so a failed load leaves it as it
    // was.
    if (!file) return false;
    std::optional<platform::TextAsset> asset = platform::Resources::loadTextAsset(path);
    if (!asset) return false;
    const std::string& root = platform::Resources::assetsRoot();
    // rfind from position 0 tests for a prefix only. The slash is part of the test, so with the
    // root "assets" the file "assets/text/de.csv" becomes "text/de.csv", while "assets2/de.csv"
    // keeps its full path.
    out.file = file->rfind(root + "/", 0) == 0 ? file->substr(root.size() + 1) : *file;
    out.asset = std::move(*asset);
    return true;
}

}  // namespace

// Starts from empty lists, so running it again replaces the tables instead of adding to them. A
// missing resource is logged and remembered for check(), and loading goes on with the next one.
void LocalizationData::onEnable() {
    _tables.clear();
    _tableFields.clear();
    _loadProblems.clear();
    auto load = [this](const std::string& path, const std::string& where, Table& out) {
        if (readTable(path, out)) return true;
        platform::Log::warning("[LocalizationData::onEnable] No text resource '{0}' below {1}", path,
                               platform::Resources::folder());
        _loadProblems.push_back({where, "a text resource '" + path + "' below resources/"});
        return false;
    };
    // Cleared first because a failed load does not touch it: the empty file name is how check()
    // knows that there is no key table.
    _keyTable = {};
    load(keys, "/fields/keys", _keyTable);
    for (size_t i = 0; i < csvFiles.size(); ++i) {
        Table table;
        const std::string where = "/fields/csvFiles/" + std::to_string(i);
        if (!load(csvFiles[i], where, table)) continue;
        _tables.push_back(std::move(table));
        // Keeps the index in csvFiles, not in _tables, since missing files are skipped: if the
        // second of three is missing, the two tables carry the fields 0 and 2.
        _tableFields.push_back(where);
    }
}

// Takes tables already in memory, without a resource lookup. The fields are numbered by position,
// which keeps _tableFields as long as _tables, as check() needs.
void LocalizationData::setTables(Table keyTable, std::vector<Table> translationTables) {
    _keyTable = std::move(keyTable);
    _tables = std::move(translationTables);
    _tableFields.clear();
    for (size_t i = 0; i < _tables.size(); ++i)
        _tableFields.push_back("/fields/csvFiles/" + std::to_string(i));
    _loadProblems.clear();
}

// Returns the usable rows in file order with each identifier once. A repeated identifier keeps its
// first place but takes its last text: rows A,x then B,y then A,z give A with z, then B with y.
LocalizationData::Rows LocalizationData::loadCSV(std::string_view text) {
    Rows rows;
    std::unordered_map<std::string, size_t> index;
    for (CsvRow& row : CsvReader::read(text)) {
        if (!row.usable()) {
            // Also the empty row after the final line feed of every table.
            platform::Log::info("[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values");
            continue;
        }
        // rows.size() is the place the row gets if its identifier is new. The map stores its own
        // copy of the identifier, so the row's string can be moved out afterwards.
        auto [it, added] = index.try_emplace(row.identifier, rows.size());
        if (added)
            rows.emplace_back(std::move(row.identifier), std::move(row.text));
        else
            rows[it->second].second = std::move(row.text);
    }
    return rows;
}

const LocalizationData::Table* LocalizationData::getFile(std::string_view fileName) const {
    for (const Table& table : _tables)
        if (table.asset.name == fileName) return &table;
    return nullptr;
}

// An exact name ends the search wherever it stands. Until then each table of the same language
// replaces the fallback, so for "pt-AO" with pt-BR before pt-PT the answer is pt-PT. The pointer
// leads into _tables and holds only until the tables are next replaced.
const LocalizationData::Table* LocalizationData::bestTable(const std::string& languageCode) const {
    const std::string language = languageOf(languageCode);
    const Table* fallback = nullptr;
    for (const Table& table : _tables) {
        if (table.asset.name == languageCode) return &table;
        if (languageOf(table.asset.name) == language) fallback = &table;
    }
    return fallback;
}

std::string LocalizationData::readBestCSV(const std::string& languageCode, bool& success) const {
    const Table* table = bestTable(languageCode);
    // An empty result may also be the text of an empty table; `success` tells the two apart.
    success = table != nullptr;
    return table ? table->asset.text : std::string();
}

LocalizationData::Dictionary LocalizationData::loadDictionary(const std::string& languageCode,
                                                              bool& success,
                                                              std::unordered_set<std::string>* keys) const {
    // The identifier links the tables: a key row 7,NEXT and a translated row 7,WEITER give the
    // entry from NEXT to WEITER. When no table fits, `keys` is left untouched.
    Dictionary dictionary;
    const Table* table = bestTable(languageCode);
    success = table != nullptr;
    if (!table) {
        platform::Log::info("[LocalizationData::loadDictionary] No table for {0}: texts show their keys",
                            languageCode);
        return dictionary;
    }
    platform::Log::info("[LocalizationData::loadDictionary] {0}: {1}", languageCode, table->file);
    const Rows keyRows = loadCSV(_keyTable.asset.text);
    const Rows translated = loadCSV(table->asset.text);
    // The views point into the strings of `translated`, which must stay alive and unchanged until
    // the loop below is done.
    std::unordered_map<std::string_view, std::string_view> byIdentifier;
    for (const auto& [identifier, text] : translated) byIdentifier.emplace(identifier, text);
    for (const auto& [identifier, key] : keyRows) {
        // Added before the translation is looked up, so a key whose row is missing still counts as
        // known and Localization does not warn of it a second time.
        if (keys) keys->insert(key);
        auto found = byIdentifier.find(identifier);
        if (found == byIdentifier.end()) {
            platform::Log::warning(
                "[Localization::loadDictionary] {0} has no row '{1}': the key '{2}' shows instead",
                table->file, identifier, key);
            continue;
        }
        // When two identifiers share one key, the later row of the key table decides the
        // translation.
        dictionary[key] = std::string(found->second);
    }
    return dictionary;
}

std::vector<platform::ContentProblem> LocalizationData::check() const {
    std::vector<platform::ContentProblem> problems = _loadProblems;
    // The usable rows of a table by identifier, with every bad row reported; blank lines are harmless. A
    // row without a comma that is just an identifier (its text forgotten) counts as present (line 0), so
    // that one fault is reported once.
    auto goodRows = [&problems](const Table& table, const std::string& where) {
        std::unordered_map<std::string, int> lines;
        for (const CsvRow& row : CsvReader::read(table.asset.text)) {
            if (std::string problem = rowProblem(row); !problem.empty()) {
                problems.push_back({where, table.file + " row " + std::to_string(row.line) + ": " + problem});
                // emplace leaves an existing entry alone, so a faulty row never turns the line of
                // an earlier usable one into 0.
                if (!row.hasComma) lines.emplace(row.identifier, 0);
                continue;
            }
            // Assignment overwrites, so a repeated identifier ends with its last line, and a
            // usable row replaces a 0 left by a faulty one.
            if (row.usable()) lines[row.identifier] = row.line;
        }
        return lines;
    };
    // Without a key table there is nothing to compare with: keyOrder stays empty and each
    // translation table is checked for its own bad rows only.
    const bool haveKeys = !_keyTable.file.empty();
    std::unordered_map<std::string, int> keyLines;
    if (haveKeys) keyLines = goodRows(_keyTable, "/fields/keys");
    // Identifiers in the key table's order, for problems in a stable order.
    std::vector<std::pair<int, std::string>> keyOrder;
    for (const auto& [identifier, line] : keyLines)
        if (line > 0) keyOrder.emplace_back(line, identifier);
    std::sort(keyOrder.begin(), keyOrder.end());
    for (size_t i = 0; i < _tables.size(); ++i) {
        const Table& table = _tables[i];
        const std::unordered_map<std::string, int> lines = goodRows(table, _tableFields[i]);
        for (const auto& [line, identifier] : keyOrder)
            if (!lines.count(identifier))
                problems.push_back({_tableFields[i], table.file + ": a row '" + identifier +
                                                         "' for the key of " + _keyTable.file + " row " +
                                                         std::to_string(line)});
    }
    return problems;
}

namespace {

std::vector<platform::ContentProblem> checkTables(const LocalizationData& data) {
    return data.check();
}

}  // namespace

// Registers the check when called, so it has to run before the content check for these assets to
// be covered.
void addLocalizationDataChecks() {
    platform::ContentCheck::add<LocalizationData>(checkTables);
}

// The names given here are the ones that the "/fields/keys" and "/fields/csvFiles/" paths of the
// reported problems use, so a renamed field needs those strings changed too.
GELATOWER_REFLECT(Morv::LocalizationData, platform::DataAsset) {
    type.field("keys", &LocalizationData::keys).field("csvFiles", &LocalizationData::csvFiles);
}

}  // namespace Morv
