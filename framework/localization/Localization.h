#pragma once
// Localization: the player's language and the lookup of texts in it. All state is the process's.
//
//   Localization::init(data);                            // once at start, from the boot scene
//   text.setText(Localization::localized("NEXT"));         // "WEITER" in German
//   Localization::localized("Level {0}", {"3"});           // "Niveau 3" in French
//
// init asks the device for its language and country (languageCountryCode), picks the best table of
// `data` for it (LocalizationData::readBestCSV: the exact code, else the last table of the same
// language) and builds the dictionary from key to translation. localized(key) is the translation when a
// table was found and it has the key; otherwise the key itself, which is the English text. Before init,
// or when no table fits the device's language, every key comes back unchanged. A key missing from the
// chosen table was warned of by init; one that the key table lacks as well is warned of at its first
// lookup, once. init may run again; it
// replaces the code, the dictionary and the flag. A failing device query (AndroidBridgeError) leaves
// init through its caller, with nothing changed.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Morv {

class LocalizationData;

class Localization {
  public:
    // Codes offered for trying the tables out.
    static const std::vector<std::string> debugLanguages;

    static void init(std::shared_ptr<const LocalizationData> localizationData);
    static std::string localized(std::string_view key);
    // The translation of `key` with {0}, {1}, ... replaced by `args` in order.
    static std::string localized(std::string_view key, std::initializer_list<std::string> args);

    // The device's code (LocalizationInterface::deviceLanguageCountryCode), recorded and logged as
    // "[Localization::languageCountryCode] Code: <code>".
    static std::string languageCountryCode();
    // The name of the runtime's culture ("en-US"), recorded and logged the same way; `index` is unused.
    static std::string languageCountryCodeWithIndex(int index);
    static void updateLanguage() {}
    // The code found by the last init or query.
    static const std::string& countryCode();
    static bool isLocalizationAvailable();
    static const std::string& cultureInfo();

    // Back to the state before any init (tests, which each start afresh).
    static void reset();

  private:
    struct State {
        std::shared_ptr<const LocalizationData> localizationData;
        std::string cultureInfo;
        std::string languageCountryCode;
        std::unordered_map<std::string, std::string> languageDict;
        bool isLocalizationAvailable = false;
        // Every key of the key table, and the keys outside it that were looked up and warned of.
        std::unordered_set<std::string> keys;
        std::unordered_set<std::string> warnedKeys;
    };
    static State& state();
};

}  // namespace Morv
