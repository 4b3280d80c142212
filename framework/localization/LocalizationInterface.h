#pragma once
// LocalizationInterface: asks the device for its language and country.
//
// On Android (an AndroidBridge is running) each query calls java.util.Locale.getDefault() and then
// getLanguage() or getCountry() on it, logging "Getting Language code: <method>" before and
// "Language code <method>: <result>" after; both object handles are released, also when a call fails,
// and the failure (AndroidBridgeError) is then raised to the caller.
// On a desktop the locale comes from the environment: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, read as "language[_COUNTRY][.charset][@modifier]" (LANGUAGE's list
// "de:fr" gives its first entry). The C and POSIX locales, and an environment with none of them, are
// English with no country.
// A language the run reports in place of the device's (platform::DeviceInfo::setLanguageOverride, the
// --lang option through the host's run settings) answers every query.
//
// deviceLanguageCountryCode() is the language, "-" and the country ("de-DE"), or the language alone when
// the country is empty ("de"). Languages come out in lower case, countries in upper case.

#include <string>
#include <string_view>

namespace Morv {

class LocalizationInterface {
  public:
    struct Locale {
        std::string language;  // "de"
        std::string country;   // "DE", or empty
    };

    static std::string deviceLanguageCode();
    static std::string deviceCountryCode();
    static std::string deviceLanguageCountryCode();

    // Whether `code` reads as a language code: two or three letters, then optionally "-" or "_" and a
    // country or region of two or three letters or digits.
    static bool isLanguageCode(std::string_view code);

    // The desktop's locale from the environment variables above.
    static Locale desktopLocale();
    // One locale value ("de_DE.UTF-8@euro", "C", "de:en"); English for C and POSIX, empty for "".
    static Locale parseLocale(std::string_view value);
    // The name of the runtime's culture ("en-US"): the desktop locale, whatever the platform (the Android
    // runtime of this program keeps none of its own).
    static std::string runtimeCultureName();

  private:
    static Locale deviceLocale(bool language, bool country);
};

}  // namespace Morv
