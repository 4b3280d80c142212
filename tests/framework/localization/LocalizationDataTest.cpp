// The text tables: reading one table, choosing the table of a language, joining it with the key table,
// reading the tables an asset names, and the problems --validate reports.

#include "framework/localization/LocalizationData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "tests/framework/localization/LocalizationTables.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using localization_test::tables;
using Morv::LocalizationData;
using platform::LogCapture;
using platform::LogLevel;

using Rows = LocalizationData::Rows;

// Joins the problems into one text in the order reported, so a comparison covers place, wording
// and order, and a failure prints them legibly.
std::string problemLines(const std::vector<platform::ContentProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.where + ": " + p.expected + "\n";
    return out;
}

// One table read by loadCSV: its rows, and how many rows could not be used, each of which logs the same
// information line and nothing else.
struct TableCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::string table;
    Rows rows;
    int skipped;
};

class LoadCsvCases : public testing::TestWithParam<TableCase> {};

TEST_P(LoadCsvCases, KeepsTheUsableRowsAndLogsEachOther) {
    const TableCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(LocalizationData::loadCSV(c.table), c.rows);
    // The vector holds the same line `skipped` times, so both the wording and the number of lines
    // must agree.
    EXPECT_EQ(log.texts(LogLevel::Info),
              std::vector<std::string>(c.skipped, "[Localization::loadCSV] Possible Load CSV ERROR, each row must "
                                                  "contain 2 values"));
    // Counts lines of all levels: together with the check above it rules out warnings and errors.
    EXPECT_EQ(log.texts().size(), static_cast<size_t>(c.skipped)) << testing::PrintToString(log.texts());
}

// A final line feed opens one more, empty row, so "a,1\nb,2\n" has three rows and skips one. An
// empty table is likewise a single empty row. A row that begins with a comma is skipped because
// its identifier is empty.
INSTANTIATE_TEST_SUITE_P(
    Tables, LoadCsvCases,
    testing::Values(
        TableCase{"ASecondCommaIsText", "hello,Hallo, Welt", {{"hello", "Hallo, Welt"}}, 0},
        TableCase{"QuotesAreKept", "b,\"quoted\"\nc,\"Hallo, Welt\"", {{"b", "\"quoted\""}, {"c", "\"Hallo, Welt\""}}, 0},
        TableCase{"SpacesAreKept", " a ,  Guten Tag ", {{" a ", "  Guten Tag "}}, 0},
        TableCase{"ARowWithoutAComma", "a,1\nno comma\nb,2", {{"a", "1"}, {"b", "2"}}, 1},
        TableCase{"ARowThatBeginsWithAComma", ",x\nb,2", {{"b", "2"}}, 1},
        TableCase{"TheEmptyRowAfterTheFinalLineFeed", "a,1\nb,2\n", {{"a", "1"}, {"b", "2"}}, 1},
        TableCase{"AnEmptyLine", "a,1\n\nb,2", {{"a", "1"}, {"b", "2"}}, 1},
        TableCase{"AnEmptyTable", "", {}, 1},
        TableCase{"AByteOrderMarkAndCarriageReturnLineEnds",
                  "\xEF\xBB\xBFhello,Hallo, Welt\r\nquote,\"Sag hi\"\r\n",
                  {{"hello", "Hallo, Welt"}, {"quote", "\"Sag hi\""}},
                  1},
        // The later of two rows wins, in the place of the first.
        TableCase{"AnIdentifierTwice", "a,first\nb,2\na,later", {{"a", "later"}, {"b", "2"}}, 0}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Choosing a table for a locale code: the exact code, else the last table of the same language, else none.
struct Choice {
    // Table names in the order the asset lists them, which decides between two tables of the same
    // language.
    std::vector<std::string> resources;
    std::string code;
    std::string chosen;  // "" for none
};

class BestTable : public testing::TestWithParam<Choice> {};

TEST_P(BestTable, IsTheExactCodeElseTheLastOfTheSameLanguage) {
    const Choice& c = GetParam();
    std::vector<std::pair<std::string, std::string>> languages;
    // Each table's content is its own name, so the text returned tells which table was chosen. It
    // need not be valid CSV, since readBestCSV returns the text unparsed.
    for (const std::string& name : c.resources) languages.emplace_back(name, "table " + name);
    const auto data = tables("k,K\n", languages);
    // Starts as true, so the cases without a table prove that the call sets it to false.
    bool success = true;
    const std::string text = data->readBestCSV(c.code, success);
    EXPECT_EQ(success, !c.chosen.empty());
    EXPECT_EQ(text, c.chosen.empty() ? "" : "table " + c.chosen);
}

// For "pt-AO" both Portuguese tables fit and the later one wins, whichever that is. An exact code
// wins wherever it stands. The language also matches when one side has no region: "de" finds
// "de-DE" and "en-GB" finds "en". "in-ID" takes "in" and not "id", so the region plays no part in
// the match.
INSTANTIATE_TEST_SUITE_P(
    Codes, BestTable,
    testing::Values(Choice{{"pt-PT", "pt-BR"}, "pt-BR", "pt-BR"}, Choice{{"pt-BR", "pt-PT"}, "pt-AO", "pt-PT"},
                    Choice{{"pt-PT", "pt-BR"}, "pt-AO", "pt-BR"}, Choice{{"pt-PT", "pt-BR"}, "en-US", ""},
                    Choice{{"id", "in"}, "in-ID", "in"}, Choice{{"de-DE", "en"}, "de", "de-DE"},
                    Choice{{"en", "de-DE"}, "en-GB", "en"}, Choice{{"ro"}, "ro", "ro"},
                    Choice{{"de-DE", "en"}, "", ""}, Choice{{}, "de-DE", ""}));

TEST(LocalizationDataTest, TheDictionaryJoinsTheKeyTableAndTheLanguageOnTheIdentifier) {
    // The text of the key table is what the dictionary is looked up by; the identifier just links
    // the two tables. "greet" joins "Hello" to "Hallo" although the German rows stand in another
    // order, and "extra" drops out because no key has that identifier.
    const auto data = tables("greet,Hello\nbye,Bye, bye\n",
                             {{"en", "greet,Hello\nbye,Bye, bye\n"},
                              {"de-DE", "bye,Tschüss, bis bald\ngreet,Hallo\nextra,Unbenutzt"}});
    LogCapture log;
    bool success = false;
    std::unordered_set<std::string> keys;
    // There is no table for de-AT, so de-DE serves it. The optional set receives the key texts,
    // not the identifiers.
    const LocalizationData::Dictionary german = data->loadDictionary("de-AT", success, &keys);
    EXPECT_TRUE(success);
    EXPECT_EQ(german, (LocalizationData::Dictionary{{"Hello", "Hallo"}, {"Bye, bye", "Tschüss, bis bald"}}));
    EXPECT_EQ(keys, (std::unordered_set<std::string>{"Hello", "Bye, bye"}));
    // The unused row "extra" is no cause for a warning.
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
    EXPECT_EQ(log.texts(LogLevel::Info),
              (std::vector<std::string>{
                  "[LocalizationData::loadDictionary] de-AT: resources/Localization/de-DE.csv",
                  // The key table's final line feed; the German table has none.
                  "[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values",
              }));
}

TEST(LocalizationDataTest, AKeyALanguageLacksStaysOutWithOneWarning) {
    // "bye" has no row in German, and "greet"'s row has lost its comma.
    const auto data = tables("greet,Hello\nbye,Goodbye\nyes,Yes", {{"de-DE", "greet Hallo\nyes,Ja"}});
    LogCapture log;
    bool success = false;
    const LocalizationData::Dictionary german = data->loadDictionary("de-DE", success);
    // A table with gaps still counts as loaded; success tells whether a table was found.
    EXPECT_TRUE(success);
    EXPECT_EQ(german, (LocalizationData::Dictionary{{"Yes", "Ja"}}));
    // Warnings follow the order of the key table. "greet" is reported as missing because its row,
    // having no comma, was skipped on reading.
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[Localization::loadDictionary] resources/Localization/de-DE.csv has no row 'greet': the key "
                  "'Hello' shows instead",
                  "[Localization::loadDictionary] resources/Localization/de-DE.csv has no row 'bye': the key "
                  "'Goodbye' shows instead",
              }));
    // The key table here has no final line feed and so skips nothing: this line stems from the
    // German row "greet Hallo".
    EXPECT_EQ(log.texts(LogLevel::Info).back(),
              "[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values");
}

TEST(LocalizationDataTest, ALanguageWithoutATableGivesNothing) {
    const auto data = tables("greet,Hello\n", {{"en", "greet,Hello\n"}, {"de-DE", "greet,Hallo\n"}});
    LogCapture log;
    // Starts as true so that the false below must come from the call.
    bool success = true;
    // An English table exists, but it is no fallback for other languages.
    EXPECT_TRUE(data->loadDictionary("ja-JP", success).empty());
    EXPECT_FALSE(success);
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
    // This is the sole information line. The key table's final line feed would have added a
    // loadCSV line, so the key table is not parsed when the language has none.
    EXPECT_EQ(log.texts(LogLevel::Info),
              (std::vector<std::string>{"[LocalizationData::loadDictionary] No table for ja-JP: texts show their keys"}));
}

TEST(LocalizationDataTest, TheCheckNamesEveryBadRowAndEveryMissingKeyWithItsFileAndRow) {
    // German's "bye" row has lost its comma; French has an empty line (harmless), a row without an
    // identifier, and "yes" without its text, which is reported once.
    const auto data = tables("greet,Hello\nbye,Goodbye\nbroken\nyes,Yes\n",
                             {{"en", "greet,Hello\nbye,Goodbye\nyes,Yes\n"},
                              {"de-DE", "greet,Hallo\nbye Tschüss\nyes,Ja\n"},
                              {"fr-FR", "greet,Bonjour\n\n,Oui\nbye,Au revoir\nyes\n"}});
    // Rows count from 1 and the index after csvFiles from 0. The key table's "broken" row is
    // reported once and not demanded of the languages. "bye Tschüss" yields two problems, the bad
    // row and the missing key, whereas the French "yes" still names its identifier and yields one.
    // The empty French line is passed over but counted, which puts ",Oui" in row 3.
    EXPECT_EQ(problemLines(data->check()),
              "/fields/keys: resources/Localization/keys.csv row 3: an identifier and its text, with a comma "
              "between them\n"
              "/fields/csvFiles/1: resources/Localization/de-DE.csv row 2: an identifier and its text, with a "
              "comma between them\n"
              "/fields/csvFiles/1: resources/Localization/de-DE.csv: a row 'bye' for the key of "
              "resources/Localization/keys.csv row 2\n"
              "/fields/csvFiles/2: resources/Localization/fr-FR.csv row 3: an identifier before the first comma\n"
              "/fields/csvFiles/2: resources/Localization/fr-FR.csv row 5: an identifier and its text, with a "
              "comma between them\n");
}

TEST(LocalizationDataTest, SoundTablesPassTheCheck) {
    // Commas and quotes in a text, CR LF line ends, a byte-order mark, empty lines.
    const auto data = tables("greet,Hello\nlong,A, b, \"c\"\n",
                             {{"en", "\xEF\xBB\xBFgreet,Hello\r\nlong,A, b, \"c\"\r\n"},
                              {"de", "long,x\n\ngreet,Hallo"}});
    // The German rows stand in another order than the keys, which is no problem either, since rows
    // are matched by identifier.
    EXPECT_EQ(problemLines(data->check()), "");
}

TEST(LocalizationDataTest, TheAssetReadsTheTablesItNamesFromTheResources) {
    storage_test::TempDir content;
    content.put("resources/Localization/keys.csv", "greet,Hello\n");
    content.put("resources/Localization/de-DE.csv", "greet,Hallo\n");
    // The asset names its tables relative to resources/ and without the .csv extension;
    // "Localization/xx" has no file behind it.
    content.put("data/Tables.json", R"({"type": "Morv.LocalizationData", "fields": {
        "keys": "Localization/keys", "csvFiles": ["Localization/de-DE", "Localization/xx"]}})");
    // Has to come before the load, which reads the named tables from the resources.
    platform::Resources::setAssetsRoot(content.path());
    platform::AssetDatabase assets(content.path());
    // Opened before the load to catch the warning about the table that is not there.
    LogCapture log;
    const auto data = assets.load<LocalizationData>("data/Tables.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->keyTable().file, "resources/Localization/keys.csv");
    // The table without a file is left out, so positions in this list can differ from those in the
    // asset's csvFiles.
    ASSERT_EQ(data->translationTables().size(), 1u);
    EXPECT_EQ(data->translationTables()[0].file, "resources/Localization/de-DE.csv");
    EXPECT_TRUE(data->hasFile("de-DE"));
    EXPECT_FALSE(data->hasFile("xx"));
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u) << testing::PrintToString(log.texts());
    // The problem gives the position in the asset, 1, although just one table was loaded.
    EXPECT_EQ(problemLines(data->check()), "/fields/csvFiles/1: a text resource 'Localization/xx' below resources/\n");
    bool success = false;
    // at() throws when the key is absent, so a failed join ends the test here.
    EXPECT_EQ(data->loadDictionary("de", success).at("Hello"), "Hallo");
}

}  // namespace
