// The device's language: the locale variables of a desktop in their order, --lang in place of the device,
// and java.util.Locale through the Android bridge.

#include "framework/localization/LocalizationInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "tests/framework/localization/LocalizationTables.h"

namespace {

using localization_test::LocaleEnvironment;
using Morv::LocalizationInterface;
using platform::LogCapture;

// Compares what LocalizationInterface answers with the source a test has set up: locale variables
// through LocaleEnvironment, a fake phone through phone(), or an override through DeviceInfo. The
// override is asked before Java, and Java before the variables, so a test of a lower source needs
// the higher ones absent. The whole code is checked against its language and country halves, which
// are also queried on their own. The phone tests further compare the recorded calls, the log and
// the count of live handles, so the order of the Java calls is part of what is fixed here.
struct Variables {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::string code;
};

class DesktopLocale : public testing::TestWithParam<Variables> {};

TEST_P(DesktopLocale, ComesFromTheFirstVariableThatIsSet) {
    const Variables& v = GetParam();
    LocaleEnvironment environment;
    environment.set(v.language, v.lcAll, v.lcMessages, v.lang);
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), v.code);
    // The expected halves are cut from the full code: "de-DE" gives "de" and "DE". For "fr" the
    // find returns npos, so the language is the whole string and the size test below keeps substr
    // from starting past its end.
    const std::string language = v.code.substr(0, v.code.find('-'));
    EXPECT_EQ(LocalizationInterface::deviceLanguageCode(), language);
    EXPECT_EQ(LocalizationInterface::deviceCountryCode(),
              v.code.size() > language.size() ? v.code.substr(language.size() + 1) : "");
}

// LANGUAGE is a list whose first entry counts, so "de_DE:fr_FR" gives de-DE. Charset and modifier
// are dropped ("de_AT.ISO-8859-1@euro" gives de-AT) and the region is put in capitals ("pt-br"
// gives pt-BR). A plain "fr" does not borrow the region of LANG. "C" in LC_ALL ends the search
// with "en", although LANG names German.
INSTANTIATE_TEST_SUITE_P(
    Precedence, DesktopLocale,
    testing::Values(Variables{"de_DE:fr_FR", "fr_FR.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "de-DE"},
                    Variables{nullptr, "fr_FR.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "fr-FR"},
                    Variables{"", "", "es_ES.UTF-8", "ru_RU.UTF-8", "es-ES"},
                    Variables{nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru-RU"},
                    Variables{"fr", nullptr, nullptr, "ru_RU.UTF-8", "fr"},
                    Variables{nullptr, nullptr, nullptr, "de_AT.ISO-8859-1@euro", "de-AT"},
                    Variables{nullptr, nullptr, nullptr, "pt-br", "pt-BR"},
                    Variables{nullptr, "C", nullptr, "de_DE.UTF-8", "en"},
                    Variables{nullptr, nullptr, nullptr, "POSIX", "en"},
                    Variables{nullptr, nullptr, nullptr, "C.UTF-8", "en"},
                    Variables{nullptr, nullptr, nullptr, nullptr, "en"}));

TEST(LocalizationInterfaceTest, TheOverrideAnswersInPlaceOfTheDeviceUntilCleared) {
    LocaleEnvironment environment;
    environment.set(nullptr, nullptr, nullptr, "ru_RU.UTF-8");
    platform::DeviceInfo::setLanguageOverride("pt_br");
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), "pt-BR");
    platform::DeviceInfo::setLanguageOverride("de");
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), "de");
    // The override replaces the code as a whole: with "de" the country stays empty and RU is not
    // taken from LANG.
    EXPECT_EQ(LocalizationInterface::deviceCountryCode(), "");
    platform::DeviceInfo::setLanguageOverride("");
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), "ru-RU");
}

// Both '-' and '_' separate the region, which has two or three characters and may hold digits, as
// in "es-419". The language part takes letters only, so "1e" fails, and a separator with no region
// after it fails too.
TEST(LocalizationInterfaceTest, LanguageCodesAreTwoOrThreeLettersAndAnOptionalRegion) {
    for (const char* good : {"de", "fil", "pt-BR", "pt_BR", "es-419", "zh-CHN"})
        EXPECT_TRUE(LocalizationInterface::isLanguageCode(good)) << good;
    for (const char* bad : {"", "d", "deutsch", "de-", "de-D", "de-DEUT", "1e", "de/../x", "de DE", "de-D!"})
        EXPECT_FALSE(LocalizationInterface::isLanguageCode(bad)) << bad;
}

// A phone whose default locale answers `language` and `country`.
std::shared_ptr<platform::RecordingAndroidBridge> phone(const std::string& language, const std::string& country) {
    auto bridge = std::make_shared<platform::RecordingAndroidBridge>(33);
    // The object that getDefault() returns goes by the name "getDefault" in the bridge, so that is
    // the name its methods are answered under. The strings are captured by value because the
    // answers run after phone() has returned.
    bridge->answer("getDefault", "getLanguage", [language](auto) { return platform::JavaValue(language); });
    bridge->answer("getDefault", "getCountry", [country](auto) { return platform::JavaValue(country); });
    platform::AndroidBridge::install(bridge);
    return bridge;
}

TEST(LocalizationInterfaceTest, OnAndroidTheLocaleComesFromJavaAndEveryHandleGoesBack) {
    LocaleEnvironment environment;
    environment.set(nullptr, nullptr, nullptr, "ru_RU.UTF-8");  // not read on a phone
    const auto bridge = phone("de", "AT");
    LogCapture log;
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), "de-AT");
    // Each half looks up the class and the default locale anew, the language before the country;
    // nothing is kept from the first query for the second.
    EXPECT_EQ(bridge->calls(), (std::vector<std::string>{
                                   "findClass(\"java.util.Locale\")",
                                   "java.util.Locale.getDefault()",
                                   "getDefault.getLanguage()",
                                   "findClass(\"java.util.Locale\")",
                                   "java.util.Locale.getDefault()",
                                   "getDefault.getCountry()",
                               }));
    EXPECT_EQ(bridge->liveObjects(), 0);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Getting Language code: getLanguage",
                               "Language code getLanguage: de",
                               "Getting Language code: getCountry",
                               "Language code getCountry: AT",
                           }));
    bridge->clearCalls();
    EXPECT_EQ(LocalizationInterface::deviceLanguageCode(), "de");
    EXPECT_EQ(bridge->calls().back(), "getDefault.getLanguage()");
    EXPECT_EQ(LocalizationInterface::deviceCountryCode(), "AT");
    EXPECT_EQ(bridge->calls().back(), "getDefault.getCountry()");
    // Three calls for each single query: asking for the language alone does not fetch the country.
    EXPECT_EQ(bridge->calls().size(), 6u);
}

TEST(LocalizationInterfaceTest, OnAndroidAnEmptyCountryGivesTheLanguageAlone) {
    // With no country the hyphen must go too, and "in" is passed on just as Java gives it.
    const auto bridge = phone("in", "");
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), "in");
}

TEST(LocalizationInterfaceTest, OnAndroidAFailingCallIsRaisedAfterTheHandlesAreBack) {
    const auto bridge = phone("de", "DE");
    // Only the second query fails, so the error comes after the language was read and while the
    // class and locale of the country query are in use.
    bridge->fail("getDefault", "getCountry", "java.lang.IllegalStateException: no locale");
    LogCapture log;
    try {
        LocalizationInterface::deviceLanguageCountryCode();
        FAIL() << "no error";
    } catch (const platform::AndroidBridgeError& e) {
        EXPECT_EQ(std::string(e.what()), "java.lang.IllegalStateException: no locale");
    }
    EXPECT_EQ(bridge->liveObjects(), 0);
    // The line with the result is written after the Java call returns, so the failed query leaves
    // its "Getting" line as the last one.
    EXPECT_EQ(log.texts().back(), "Getting Language code: getCountry");

    // A runtime without the class fails the same way, with nothing held.
    bridge->removeClass("java.util.Locale");
    // getLanguage still has its answer here, so the error can come only from the class lookup.
    EXPECT_THROW(LocalizationInterface::deviceLanguageCode(), platform::AndroidBridgeError);
    EXPECT_EQ(bridge->liveObjects(), 0);
}

TEST(LocalizationInterfaceTest, OnAndroidTheOverrideIsAskedInsteadOfJava) {
    const auto bridge = phone("de", "DE");
    platform::DeviceInfo::setLanguageOverride("fr-FR");
    EXPECT_EQ(LocalizationInterface::deviceLanguageCountryCode(), "fr-FR");
    // Not even findClass is called, so an override works without touching Java.
    EXPECT_TRUE(bridge->calls().empty());
}

}  // namespace
