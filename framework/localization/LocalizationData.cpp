#include "framework/localization/LocalizationData.h"

#include <algorithm>

#include "framework/localization/CsvReader.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

namespace {

constexpr std::string_view kTextExtensions[] = {"", ".txt", ".csv"};

// What is wrong with one record of a table, or "" when it is an identifier and its text.
std::string rowProblem(const CsvRecord& record) {
    if (!record.error.empty()) return record.error;
    if (record.fields.size() != 2)
        return "a row of two fields, an identifier and its text (found " +
               std::to_string(record.fields.size()) + ")";
    if (record.fields[0].empty()) return "an identifier before the first comma";
    return {};
}

std::string languageOf(std::string_view code) {
    return std::string(code.substr(0, code.find('-')));
}

// The table at resource path `path`, its file named relative to the assets folder; false when missing.
bool readTable(const std::string& path, LocalizationData::Table& out) {
    const std::optional<std::string> file = platform::Resources::find(path, kTextExtensions);
    if (!file) return false;
    std::optional<platform::TextAsset> asset = platform::Resources::loadTextAsset(path);
    if (!asset) return false;
    const std::string& root = platform::Resources::assetsRoot();
    out.file = file->rfind(root + "/", 0) == 0 ? file->substr(root.size() + 1) : *file;
    out.asset = std::move(*asset);
    return true;
}

}  // namespace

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
    _keyTable = {};
    load(keys, "/fields/keys", _keyTable);
    for (size_t i = 0; i < csvFiles.size(); ++i) {
        Table table;
        const std::string where = "/fields/csvFiles/" + std::to_string(i);
        if (!load(csvFiles[i], where, table)) continue;
        _tables.push_back(std::move(table));
        _tableFields.push_back(where);
    }
}

void LocalizationData::setTables(Table keyTable, std::vector<Table> translationTables) {
    _keyTable = std::move(keyTable);
    _tables = std::move(translationTables);
    _tableFields.clear();
    for (size_t i = 0; i < _tables.size(); ++i)
        _tableFields.push_back("/fields/csvFiles/" + std::to_string(i));
    _loadProblems.clear();
}

LocalizationData::Rows LocalizationData::loadCSV(std::string_view text, std::string_view tableName) {
    return readRows(text, tableName, nullptr);
}

LocalizationData::Rows LocalizationData::readRows(std::string_view text, std::string_view tableName,
                                                  std::unordered_set<std::string>* skipped) {
    Rows rows;
    std::unordered_map<std::string, size_t> index;
    for (const CsvRecord& record : CsvReader::read(text)) {
        if (std::string problem = rowProblem(record); !problem.empty()) {
            platform::Log::warning(
                "[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values: {0} row "
                "{1}: {2}",
                tableName, record.line, problem);
            if (skipped && !record.fields.empty() && !record.fields[0].empty()) skipped->insert(record.fields[0]);
            continue;
        }
        auto [it, added] = index.try_emplace(record.fields[0], rows.size());
        if (added)
            rows.emplace_back(record.fields[0], record.fields[1]);
        else
            rows[it->second].second = record.fields[1];
    }
    return rows;
}

const LocalizationData::Table* LocalizationData::getFile(std::string_view fileName) const {
    for (const Table& table : _tables)
        if (table.asset.name == fileName) return &table;
    return nullptr;
}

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
    success = table != nullptr;
    return table ? table->asset.text : std::string();
}

LocalizationData::Dictionary LocalizationData::loadDictionary(const std::string& languageCode,
                                                              bool& success,
                                                              std::unordered_set<std::string>* keys) const {
    Dictionary dictionary;
    const Table* table = bestTable(languageCode);
    success = table != nullptr;
    if (!table) {
        platform::Log::info("[LocalizationData::loadDictionary] No table for {0}: texts show their keys",
                            languageCode);
        return dictionary;
    }
    platform::Log::info("[LocalizationData::loadDictionary] {0}: {1}", languageCode, table->file);
    const Rows keyRows = loadCSV(_keyTable.asset.text, _keyTable.file);
    std::unordered_set<std::string> skipped;
    const Rows translated = readRows(table->asset.text, table->file, &skipped);
    std::unordered_map<std::string_view, std::string_view> byIdentifier;
    for (const auto& [identifier, text] : translated) byIdentifier.emplace(identifier, text);
    for (const auto& [identifier, key] : keyRows) {
        if (keys) keys->insert(key);
        auto found = byIdentifier.find(identifier);
        if (found == byIdentifier.end()) {
            // A row that did not read has been reported already.
            if (skipped.count(identifier)) continue;
            platform::Log::warning(
                "[Localization::loadDictionary] {0} has no row '{1}': the key '{2}' shows instead",
                table->file, identifier, key);
            continue;
        }
        dictionary[key] = std::string(found->second);
    }
    return dictionary;
}

std::vector<platform::ContentProblem> LocalizationData::check() const {
    std::vector<platform::ContentProblem> problems = _loadProblems;
    // The sound rows of a table by identifier, with every bad row reported. The identifier of a bad row
    // counts as present (line 0), so that one fault is reported once.
    auto goodRows = [&problems](const Table& table, const std::string& where) {
        std::unordered_map<std::string, int> lines;
        for (const CsvRecord& record : CsvReader::read(table.asset.text)) {
            if (std::string problem = rowProblem(record); !problem.empty()) {
                problems.push_back(
                    {where, table.file + " row " + std::to_string(record.line) + ": " + problem});
                if (!record.fields.empty() && !record.fields[0].empty()) lines.emplace(record.fields[0], 0);
                continue;
            }
            lines[record.fields[0]] = record.line;
        }
        return lines;
    };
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

[[maybe_unused]] const bool tablesChecked = platform::ContentCheck::add<LocalizationData>(checkTables);

}  // namespace

GELATOWER_REFLECT(Morv::LocalizationData, platform::DataAsset) {
    type.field("keys", &LocalizationData::keys).field("csvFiles", &LocalizationData::csvFiles);
}

}  // namespace Morv
