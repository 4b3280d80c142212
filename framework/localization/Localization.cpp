/*
 * Holds the chosen language's dictionary in one static State, which init fills and localized
 * reads. The two query functions change only the recorded culture and code, so a new language
 * reaches the texts through another init.
 */
#include "framework/localization/Localization.h"

#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationInterface.h"
#include "platform/core/Log.h"

namespace Morv {

const std::vector<std::string> Localization::debugLanguages = {
    "ar",    "da-DK", "de-DE", "es-ES", "fr-CA", "fr-FR", "hi-IN", "hu-HU", "id", "it-IT", "iw-IL", "ja-JP",
    "ko-KR", "pl-PL", "pt-BR", "pt-PT", "ro",    "ru-RU", "sv-SE", "uk",    "vi", "zh-CN", "as-QQ"};

// The object is built at the first call, so code that runs during static initialisation can use it
// as well.
Localization::State& Localization::state() {
    static State s;
    return s;
}

void Localization::init(std::shared_ptr<const LocalizationData> localizationData) {
    State& s = state();
    // Asked before the assignments below, so an exception from the device query leaves the earlier
    // data, dictionary and flag in use.
    const std::string code = languageCountryCode();
    s.localizationData = std::move(localizationData);
    bool available = false;
    // loadDictionary only adds to the key set, so the keys of an earlier init have to go first.
    s.keys.clear();
    s.warnedKeys.clear();
    s.languageDict = s.localizationData ? s.localizationData->loadDictionary(code, available, &s.keys)
                                        : std::unordered_map<std::string, std::string>();
    s.isLocalizationAvailable = available;
}

std::string Localization::localized(std::string_view key) {
    State& s = state();
    std::string text(key);
    if (!s.isLocalizationAvailable) return text;
    auto found = s.languageDict.find(text);
    if (found != s.languageDict.end()) return found->second;
    // A key of the key table is passed over because loadDictionary has already warned of its
    // missing row. For the others, insert succeeds only the first time, which limits the warning
    // to one per key until the next init.
    if (!s.keys.count(text) && s.warnedKeys.insert(text).second)
        platform::Log::warning("[Localization::localized] The key table has no key '{0}': it shows as it is",
                               text);
    return text;
}

std::string Localization::localized(std::string_view key, std::initializer_list<std::string> args) {
    // The arguments are filled in after the lookup, so an untranslated "Level {0}" still shows as
    // "Level 3".
    return platform::Log::fill(localized(key), args.begin(), args.size());
}

std::string Localization::languageCountryCode() {
    State& s = state();
    s.cultureInfo = LocalizationInterface::runtimeCultureName();
    const std::string code = LocalizationInterface::deviceLanguageCountryCode();
    s.languageCountryCode = code;
    platform::Log::info("[Localization::languageCountryCode] Code: " + code);
    return code;
}

// Records the culture's name as the code without asking the device, so countryCode() answers with
// it from then on.
std::string Localization::languageCountryCodeWithIndex(int) {
    State& s = state();
    s.cultureInfo = LocalizationInterface::runtimeCultureName();
    s.languageCountryCode = s.cultureInfo;
    platform::Log::info("[Localization::languageCountryCode] Code: " + s.languageCountryCode);
    return s.languageCountryCode;
}

const std::string& Localization::countryCode() {
    return state().languageCountryCode;
}

bool Localization::isLocalizationAvailable() {
    return state().isLocalizationAvailable;
}

const std::string& Localization::cultureInfo() {
    return state().cultureInfo;
}

void Localization::reset() {
    // Assigns over the same object, so references handed out by countryCode() and cultureInfo()
    // stay valid and then read as empty.
    state() = State();
}

}  // namespace Morv
