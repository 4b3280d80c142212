#pragma once
// LocalizationData: the authored text tables of the game's languages, a data asset.
//
//   {"type": "Morv.LocalizationData", "fields": {
//      "keys": "Localization/keys", "csvFiles": ["Localization/en", "Localization/de-DE"]}}
//
// `keys` and `csvFiles` are resource paths below assets/resources/ (Resources.h), read when the asset
// loads. Every table is text of rows "identifier,text", split at the first comma (CsvReader): the text
// keeps any further commas and quotes as they are. The key table gives each identifier its key, the text
// code and widgets look up; a translation table gives the same identifiers their text in one language and
// is named after the language's code, with or without the country ("pt-BR", "ro"). A row without a comma
// or with an empty identifier is skipped with an information line, as is the empty row after a table's
// final line feed; the later of two rows with one identifier wins.
//
// check() lists every problem of the tables for --validate: a missing table, a row that is not an
// identifier, a comma and its text (blank lines aside), and an identifier of the key table that a
// language lacks.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/assets/ContentCheck.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflection/Reflected.h"
#include "platform/storage/Resources.h"

namespace Morv {

class LocalizationData : public platform::DataAsset {
  public:
    // A table as read: its file below the assets folder ("resources/Localization/de-DE.csv") and its
    // name and text.
    struct Table {
        std::string file;
        platform::TextAsset asset;
    };
    // Identifier and text, in the order of the table; an identifier appears once.
    using Rows = std::vector<std::pair<std::string, std::string>>;
    using Dictionary = std::unordered_map<std::string, std::string>;

    // Resource paths without extension.
    std::string keys;
    std::vector<std::string> csvFiles;

    const Table& keyTable() const { return _keyTable; }
    const std::vector<Table>& translationTables() const { return _tables; }
    // Tables given directly instead of read from the resources (assets made in code).
    void setTables(Table keyTable, std::vector<Table> translationTables);

    // Key to translation for `languageCode`, from the best table (readBestCSV); empty with success false
    // when there is none. Each key the table has no usable row for stays out, with one warning naming the
    // table and the missing row. `keys`, when given, receives every key of the key table.
    // The table chosen, or that there is none, is logged.
    Dictionary loadDictionary(const std::string& languageCode, bool& success,
                              std::unordered_set<std::string>* keys = nullptr) const;
    // The table named `languageCode`, else the last one whose language (the name before its first "-")
    // is the code's language; its text, or "" with success false.
    std::string readBestCSV(const std::string& languageCode, bool& success) const;
    // The usable rows of one table; each other row logs one information line.
    static Rows loadCSV(std::string_view text);
    const Table* getFile(std::string_view fileName) const;
    bool hasFile(std::string_view fileName) const { return getFile(fileName) != nullptr; }

    std::vector<platform::ContentProblem> check() const;

  protected:
    void onEnable() override;

  private:
    GELATOWER_REFLECTED(LocalizationData);

    const Table* bestTable(const std::string& languageCode) const;

    Table _keyTable;
    std::vector<Table> _tables;
    // The field each table came from ("/fields/csvFiles/1"), beside _tables, for check().
    std::vector<std::string> _tableFields;
    // Tables that could not be read when the asset loaded.
    std::vector<platform::ContentProblem> _loadProblems;
};

}  // namespace Morv
