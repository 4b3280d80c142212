#pragma once
// Helpers of the localization tests: tables made in code, and the locale variables of the environment set
// for one test and put back after it.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/localization/LocalizationData.h"

namespace localization_test {

// A key table and translation tables given as (language code, text); each table's file is named like
// the shipped ones ("resources/Localization/de-DE.csv").
inline std::shared_ptr<Morv::LocalizationData> tables(
    const std::string& keys, const std::vector<std::pair<std::string, std::string>>& languages) {
    auto data = std::make_shared<Morv::LocalizationData>();
    std::vector<Morv::LocalizationData::Table> translations;
    for (const auto& [code, text] : languages)
        translations.push_back({"resources/Localization/" + code + ".csv", {code, text}});
    data->setTables({"resources/Localization/keys.csv", {"keys", keys}}, std::move(translations));
    return data;
}

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG as a test sets them (unset where it gives none); the values
// before are put back at the end.
class LocaleEnvironment {
  public:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    // Each of the four in order; nullptr leaves one unset.
    void set(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {language, lcAll, lcMessages, lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                ::setenv(kNames[i], values[i], 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace localization_test
