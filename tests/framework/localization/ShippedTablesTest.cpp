// The game's own tables: they pass the check, every language has every key with the same placeholders,
// no text is written in quotes, and every text the game localizes (the texts of its widgets and the keys its code looks up) is a key.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationInterface.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/json/JsonParse.h"
#include "platform/storage/Resources.h"
#include "tests/platform/storage/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Morv::LocalizationData;

const std::string kSource = GELATOWER_SOURCE_DIR;
const std::string kAssets = kSource + "/assets";

class ShippedTablesTest : public testing::Test {
  protected:
    platform::AssetDatabase assets{kAssets};
    std::shared_ptr<LocalizationData> data;

    void SetUp() override {
        platform::Resources::setAssetsRoot(kAssets);
        data = assets.load<LocalizationData>("data/localization/LocalizationData.json");
        ASSERT_NE(data, nullptr);
    }

    std::set<std::string> keys() const {
        std::set<std::string> out;
        for (const auto& [identifier, key] : LocalizationData::loadCSV(data->keyTable().asset.text)) out.insert(key);
        return out;
    }
};

// "{0}" and "{1}" of a text, in order.
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ShippedTablesTest, PassTheCheckAndHoldEnglishAndAtLeastTwoMoreLanguages) {
    for (const auto& problem : data->check()) ADD_FAILURE() << problem.where << ": " << problem.expected;
    std::set<std::string> languages;
    for (const auto& table : data->translationTables()) languages.insert(table.asset.name.substr(0, 2));
    EXPECT_TRUE(languages.count("en"));
    EXPECT_GE(languages.size(), 3u);
}

TEST_F(ShippedTablesTest, EveryLanguageTranslatesEveryKeyKeepingItsPlaceholders) {
    const std::set<std::string> all = keys();
    for (const auto& table : data->translationTables()) {
        bool success = false;
        const LocalizationData::Dictionary dictionary = data->loadDictionary(table.asset.name, success);
        EXPECT_TRUE(success) << table.file;
        for (const std::string& key : all) {
            auto found = dictionary.find(key);
            if (found == dictionary.end()) {
                ADD_FAILURE() << table.file << " lacks '" << key << "'";
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << table.file << ": '" << key << "'";
            EXPECT_EQ(placeholders(found->second), placeholders(key)) << table.file << ": '" << key << "'";
        }
    }
}

// A table's text is everything after the first comma, quotes included: a text written in quotes, as
// spreadsheets save one with a comma, would show its quotes on screen.
TEST_F(ShippedTablesTest, NoTextIsWrappedInQuotes) {
    std::vector<const LocalizationData::Table*> all = {&data->keyTable()};
    for (const auto& table : data->translationTables()) all.push_back(&table);
    for (const LocalizationData::Table* table : all)
        for (const auto& [identifier, text] : LocalizationData::loadCSV(table->asset.text))
            EXPECT_FALSE(text.size() >= 2 && text.front() == '"' && text.back() == '"')
                << table->file << ": '" << identifier << "' is " << text;
}

// The Texts of every template and scene, as (file and object, text or key): those that carry a
// TextLocalization in `localized`, the others with an authored text in `plain`.
void collectTexts(const platform::Json& node, const std::string& file,
                  std::vector<std::pair<std::string, std::string>>& localized,
                  std::vector<std::pair<std::string, std::string>>& plain) {
    if (node.is_object()) {
        if (auto components = node.find("components"); components != node.end() && components->is_array()) {
            std::string text;
            std::string key;
            bool hasLocalization = false;
            for (const auto& component : *components) {
                if (!component.is_object()) continue;
                const std::string type = component.value("type", "");
                const platform::Json fields = component.value("fields", platform::Json::object());
                if (type == "Text") text = fields.value("text", "");
                if (type == "Morv.TextLocalization") {
                    hasLocalization = true;
                    key = fields.value("_localizationKey", "");
                }
            }
            const std::string where = file + " " + node.value("name", "");
            if (hasLocalization)
                localized.emplace_back(where, key.empty() ? text : key);
            else if (!text.empty())
                plain.emplace_back(where, text);
        }
        for (const auto& [name, child] : node.items()) collectTexts(child, file, localized, plain);
    } else if (node.is_array()) {
        for (const auto& child : node) collectTexts(child, file, localized, plain);
    }
}

// The texts of the game's templates and of the scenes it plays (not the platform's sample scene).
struct AuthoredTexts {
    std::vector<std::pair<std::string, std::string>> localized;
    std::vector<std::pair<std::string, std::string>> plain;

    AuthoredTexts() {
        std::vector<fs::path> files = {kAssets + "/scenes/Boot.json", kAssets + "/scenes/Game.json"};
        for (const auto& entry : fs::recursive_directory_iterator(kAssets + "/templates"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        for (const fs::path& file : files)
            collectTexts(platform::parseJson(storage_test::readAll(file.string()), file.string()), fs::relative(file, kAssets).string(),
                         localized, plain);
    }
};

TEST_F(ShippedTablesTest, EveryLocalizedWidgetShowsAKey) {
    const std::set<std::string> all = keys();
    const AuthoredTexts texts;
    EXPECT_GE(texts.localized.size(), 10u);  // the game screen, the tutorial, the loading screen, the debug panel
    for (const auto& [where, text] : texts.localized)
        EXPECT_TRUE(all.count(text)) << where << ": '" << text << "' is no key";
}

// A widget without a TextLocalization is one the code fills from a key ("Level 1" from "Level {0}"); its
// authored text must read as that key filled in, or it is a text no language translates.
TEST_F(ShippedTablesTest, EveryOtherAuthoredTextIsAKeyFilledIn) {
    std::vector<std::regex> patterns;
    for (const std::string& key : keys()) {
        std::string pattern;
        for (size_t i = 0; i < key.size(); ++i) {
            if (key[i] == '{' && key.find('}', i) != std::string::npos) {
                pattern += ".+";
                i = key.find('}', i);
            } else if (std::string_view("\\^$.|?*+()[]{}").find(key[i]) != std::string_view::npos) {
                pattern += std::string("\\") + key[i];
            } else {
                pattern += key[i];
            }
        }
        patterns.emplace_back(pattern);
    }
    const AuthoredTexts texts;
    for (const auto& [where, text] : texts.plain) {
        bool matched = false;
        for (const std::regex& pattern : patterns) matched = matched || std::regex_match(text, pattern);
        EXPECT_TRUE(matched) << where << ": '" << text << "' has no TextLocalization and is no key";
    }
}

TEST_F(ShippedTablesTest, EveryKeyTheCodeLooksUpIsAKey) {
    const std::set<std::string> all = keys();
    static const std::regex lookup(R"re(localized\(\s*"((?:[^"\\]|\\.)*)")re");
    int found = 0;
    for (const char* folder : {"game", "framework", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(kSource + "/" + folder)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string source = storage_test::readAll(entry.path().string());
            for (auto it = std::sregex_iterator(source.begin(), source.end(), lookup); it != std::sregex_iterator();
                 ++it, ++found)
                EXPECT_TRUE(all.count((*it)[1].str()))
                    << fs::relative(entry.path(), kSource).string() << ": '" << (*it)[1].str() << "' is no key";
        }
    EXPECT_GE(found, 4);
}

}  // namespace
