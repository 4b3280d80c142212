/*
 * Turns a locale, taken from the run's override, Android's Java runtime or the environment, into
 * normalised language and country codes. The three device queries go through deviceLocale(), which
 * settles on one source in that order and gives back both parts; each query then picks or joins
 * what it needs. Override and environment text share parseLocale(), while the Java answers only
 * have their letter case adjusted. Nothing is cached, so a later query sees a changed setting.
 */
#include "framework/localization/LocalizationInterface.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/HeldJavaObject.h"

namespace Morv {

namespace {

using platform::AndroidBridge;
using platform::AndroidBridgeError;
using platform::HeldJavaObject;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can be.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string joined(const LocalizationInterface::Locale& locale) {
    return locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
}

// java.util.Locale.getDefault().<method>(), "getLanguage" or "getCountry". Both handles go back to the
// runtime, also when a call fails; the failure then goes on to the caller.
std::string askDefaultLocale(AndroidBridge& bridge, const std::string& method) {
    platform::Log::info("Getting Language code: " + method);
    const HeldJavaObject localeClass(bridge, bridge.findClass("java.util.Locale"));
    if (!localeClass) throw AndroidBridgeError("java.lang.NoClassDefFoundError: java.util.Locale");
    // Declared after localeClass, so it is released first.
    const HeldJavaObject locale(
        bridge, bridge.callStatic(localeClass.get(), "getDefault", "()Ljava/util/Locale;").asObject());
    if (!locale) throw AndroidBridgeError("java.util.Locale.getDefault() returned null");
    std::string result = bridge.call(locale.get(), method, "()Ljava/lang/String;").asString();
    platform::Log::info("Language code " + method + ": " + result);
    return result;
}

}  // namespace

LocalizationInterface::Locale LocalizationInterface::parseLocale(std::string_view value) {
    // A missing mark gives npos, which keeps the whole text. Together the cuts leave what stands
    // before the earliest mark: "de_DE.UTF-8@euro:en" becomes "de_DE".
    value = value.substr(0, value.find(':'));
    value = value.substr(0, value.find('.'));
    value = value.substr(0, value.find('@'));
    if (value.empty()) return {};
    if (value == "C" || value == "POSIX") return {"en", ""};
    // Only the first separator splits: "zh_Hans_CN" gives "zh" and "HANS_CN".
    const size_t separator = value.find_first_of("_-");
    if (separator == std::string_view::npos) return {lower(value), ""};
    return {lower(value.substr(0, separator)), upper(value.substr(separator + 1))};
}

LocalizationInterface::Locale LocalizationInterface::desktopLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0') continue;
        Locale locale = parseLocale(value);
        // A value such as ".UTF-8" is set but names no language, so the next variable is tried.
        if (!locale.language.empty()) return locale;
    }
    return {"en", ""};
}

std::string LocalizationInterface::runtimeCultureName() {
    return joined(desktopLocale());
}

bool LocalizationInterface::isLanguageCode(std::string_view code) {
    const size_t separator = code.find_first_of("_-");
    const std::string_view language = code.substr(0, separator);
    if (language.size() < 2 || language.size() > 3) return false;
    for (char c : language)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    if (separator == std::string_view::npos) return true;
    // A second separator fails the checks below, and so does an empty country: "es-419" passes,
    // "en-" and "zh-Hans-CN" do not.
    const std::string_view country = code.substr(separator + 1);
    if (country.size() < 2 || country.size() > 3) return false;
    for (char c : country)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

LocalizationInterface::Locale LocalizationInterface::deviceLocale(bool language, bool country) {
    // The flags are ignored here and for the desktop; both parts come back filled and the caller
    // takes its own.
    if (const std::string& code = platform::DeviceInfo::languageOverride(); !code.empty())
        return parseLocale(code);
    AndroidBridge* bridge = AndroidBridge::current();
    if (!bridge) return desktopLocale();
    // A part not asked for stays empty, which spares a call into Java.
    Locale locale;
    if (language) locale.language = lower(askDefaultLocale(*bridge, "getLanguage"));
    if (country) locale.country = upper(askDefaultLocale(*bridge, "getCountry"));
    return locale;
}

std::string LocalizationInterface::deviceLanguageCode() {
    return deviceLocale(true, false).language;
}

std::string LocalizationInterface::deviceCountryCode() {
    return deviceLocale(false, true).country;
}

std::string LocalizationInterface::deviceLanguageCountryCode() {
    return joined(deviceLocale(true, true));
}

}  // namespace Morv
