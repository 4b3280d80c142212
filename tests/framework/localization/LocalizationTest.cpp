// The lookup: before and after init, the table a language falls back to, keys that a table or the key
// table lack, and a device query that fails.

#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/localization/LocalizationInterface.h"
#include "platform/core/Log.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "tests/framework/localization/LocalizationTables.h"

namespace {

using localization_test::tables;
using Morv::Localization;
using Morv::LocalizationInterface;
using platform::LogCapture;
using platform::LogLevel;

// Runs Localization against small tables built in code. Init asks for the device's code, picks a
// translation table and joins it to the key table by row identifier: "NEXT" is row "next", which
// German gives as "WEITER". Lookups then go by the key text, and a key that finds no translation
// is shown itself. The language found is static state that lasts until the next successful init or
// reset, so the override must be set before init. The gaps matter: German lacks "bye", and fr-CA
// stands after fr-FR because the last table of a language is its fallback.
std::shared_ptr<Morv::LocalizationData> gameTables() {
    return tables("level,Level {0}\nnext,NEXT\nbye,Goodbye\n",
                  {{"en", "level,Level {0}\nnext,NEXT\nbye,Goodbye\n"},
                   {"de-DE", "level,Stufe {0}\nnext,WEITER\n"},
                   {"fr-FR", "level,Niveau {0}\nnext,SUIVANT\nbye,Au revoir, à bientôt\n"},
                   {"fr-CA", "level,Niveau {0}\nnext,SUIVANT (CA)\nbye,Salut\n"}});
}

// Holds only while no init is in force, as Localization keeps its state between calls. Arguments
// are filled in even without a table, so "Level {0}" with "3" reads "Level 3", and an unknown key
// is not yet worth a warning.
TEST(LocalizationTest, BeforeInitEveryKeyComesBackUnchanged) {
    LogCapture log;
    EXPECT_FALSE(Localization::isLocalizationAvailable());
    EXPECT_EQ(Localization::localized("NEXT"), "NEXT");
    EXPECT_EQ(Localization::localized("Level {0}", {"3"}), "Level 3");
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
}

TEST(LocalizationTest, InitAsksTheDeviceAndTranslates) {
    platform::DeviceInfo::setLanguageOverride("fr-FR");
    LogCapture log;
    Localization::init(gameTables());
    EXPECT_TRUE(Localization::isLocalizationAvailable());
    EXPECT_EQ(Localization::countryCode(), "fr-FR");
    EXPECT_EQ(Localization::localized("NEXT"), "SUIVANT");
    // The row is split at its first comma only, so the comma inside the French text survives.
    EXPECT_EQ(Localization::localized("Goodbye"), "Au revoir, à bientôt");
    EXPECT_EQ(Localization::localized("Level {0}", {"12"}), "Niveau 12");
    // The whole log is compared after three lookups, so this also shows that a lookup that
    // succeeds writes nothing.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "[Localization::languageCountryCode] Code: fr-FR",
                               "[LocalizationData::loadDictionary] fr-FR: resources/Localization/fr-FR.csv",
                               // The empty rows after the final line feeds of the key table and of French.
                               "[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values",
                               "[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values",
                           }));
}

// A language falls back as readBestCSV chooses: the exact code, else the last table of the language,
// else no table and the keys themselves.
struct Fallback {
    std::string code;
    // Needed beside the text: en-US and ja-JP both show "NEXT", the first from the English table,
    // the second because there is none.
    bool available;
    std::string next;
};

class LanguageFallback : public testing::TestWithParam<Fallback> {};

TEST_P(LanguageFallback, PicksTheTableOrShowsTheKeys) {
    const Fallback& f = GetParam();
    platform::DeviceInfo::setLanguageOverride(f.code);
    LogCapture log;
    Localization::init(gameTables());
    EXPECT_EQ(Localization::isLocalizationAvailable(), f.available);
    // The code stays the one asked for, not that of the table chosen: "de-CH" is reported while
    // the texts come from de-DE.
    EXPECT_EQ(Localization::countryCode(), f.code);
    EXPECT_EQ(Localization::localized("NEXT"), f.next);
    EXPECT_EQ(Localization::localized("not a key"), "not a key");
    // A language without a table is not a fault: nothing to warn of.
    if (!f.available) {
        // This covers the lookup of "not a key" above as well: without a table an unknown key
        // passes silently.
        EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
    }
}

// "de-CH" has no table of its own and takes de-DE. "fr-BE" takes fr-CA, the later of the two
// French tables, while "fr-CA" matches exactly. "en-US" falls to the plain "en", and "ja-JP" and
// "pt" find nothing.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageFallback,
                         testing::Values(Fallback{"de-DE", true, "WEITER"}, Fallback{"de-CH", true, "WEITER"},
                                         Fallback{"fr-CA", true, "SUIVANT (CA)"},
                                         Fallback{"fr-BE", true, "SUIVANT (CA)"}, Fallback{"en-US", true, "NEXT"},
                                         Fallback{"ja-JP", false, "NEXT"}, Fallback{"pt", false, "NEXT"}));

TEST(LocalizationTest, AKeyTheLanguageLacksShowsItselfWithOneWarning) {
    platform::DeviceInfo::setLanguageOverride("de");
    // The capture opens before init so that a warning written while the tables load is caught too.
    LogCapture log;
    Localization::init(gameTables());
    EXPECT_EQ(Localization::localized("Goodbye"), "Goodbye");
    EXPECT_EQ(Localization::localized("Goodbye"), "Goodbye");
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{"[Localization::loadDictionary] resources/Localization/de-DE.csv has no "
                                        "row 'bye': the key 'Goodbye' shows instead"}));
}

TEST(LocalizationTest, AKeyOutsideTheKeyTableShowsItselfWithOneWarningAtItsFirstLookup) {
    platform::DeviceInfo::setLanguageOverride("de");
    Localization::init(gameTables());
    // Opened after init, so the list below holds only what the lookups write.
    LogCapture log;
    EXPECT_EQ(Localization::localized("PLAY"), "PLAY");
    EXPECT_EQ(Localization::localized("PLAY"), "PLAY");
    // The arguments are filled into the unknown key as well, while its warning names the key
    // unfilled, "Score {0}".
    EXPECT_EQ(Localization::localized("Score {0}", {"7"}), "Score 7");
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[Localization::localized] The key table has no key 'PLAY': it shows as it is",
                  "[Localization::localized] The key table has no key 'Score {0}': it shows as it is",
              }));
    // A new init warns afresh.
    Localization::init(gameTables());
    // Drops the two warnings from before and whatever the new init wrote, leaving the count below
    // to the one lookup of "PLAY".
    log.clear();
    Localization::localized("PLAY");
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
}

TEST(LocalizationTest, InitAgainReplacesTheLanguageAndResetForgetsIt) {
    platform::DeviceInfo::setLanguageOverride("de");
    Localization::init(gameTables());
    EXPECT_EQ(Localization::localized("NEXT"), "WEITER");
    platform::DeviceInfo::setLanguageOverride("ja");
    Localization::init(gameTables());
    // A language without a table must also drop the German one; otherwise "NEXT" would still read
    // "WEITER".
    EXPECT_FALSE(Localization::isLocalizationAvailable());
    EXPECT_EQ(Localization::localized("NEXT"), "NEXT");
    platform::DeviceInfo::setLanguageOverride("fr");
    Localization::init(gameTables());
    EXPECT_EQ(Localization::localized("NEXT"), "SUIVANT (CA)");
    Localization::reset();
    EXPECT_FALSE(Localization::isLocalizationAvailable());
    EXPECT_EQ(Localization::countryCode(), "");
    EXPECT_EQ(Localization::localized("NEXT"), "NEXT");
}

// Null tables are accepted: the device is still asked and its code kept, but no table is there to
// translate with.
TEST(LocalizationTest, InitWithoutTablesShowsTheKeys) {
    platform::DeviceInfo::setLanguageOverride("de");
    Localization::init(nullptr);
    EXPECT_FALSE(Localization::isLocalizationAvailable());
    EXPECT_EQ(Localization::countryCode(), "de");
    EXPECT_EQ(Localization::localized("NEXT"), "NEXT");
}

// No override is set here, since one would answer before Java is asked. "de-CH" then falls back to
// the de-DE table.
TEST(LocalizationTest, OnAPhoneTheLanguageComesFromJavaAndAFailureLeavesInit) {
    auto bridge = std::make_shared<platform::RecordingAndroidBridge>(30);
    bridge->answer("getDefault", "getLanguage", [](auto) { return platform::JavaValue("de"); });
    bridge->answer("getDefault", "getCountry", [](auto) { return platform::JavaValue("CH"); });
    platform::AndroidBridge::install(bridge);
    Localization::init(gameTables());
    EXPECT_EQ(Localization::countryCode(), "de-CH");
    EXPECT_EQ(Localization::localized("NEXT"), "WEITER");

    // Takes the place of the working answer given above, so the next init fails while asking for
    // the language, before it has replaced anything.
    bridge->fail("getDefault", "getLanguage", "java.lang.RuntimeException: gone");
    EXPECT_THROW(Localization::init(gameTables()), platform::AndroidBridgeError);
    EXPECT_EQ(bridge->liveObjects(), 0);
    EXPECT_EQ(Localization::localized("NEXT"), "WEITER");  // the language found before stays
}

TEST(LocalizationTest, TheCodesOfferedForTryingAreTheTwentyThree) {
    // An ASSERT, so that a list of another length ends the test before index 10 is read.
    ASSERT_EQ(Localization::debugLanguages.size(), 23u);
    EXPECT_EQ(Localization::debugLanguages.front(), "ar");
    EXPECT_EQ(Localization::debugLanguages[10], "iw-IL");
    EXPECT_EQ(Localization::debugLanguages.back(), "as-QQ");
}

}  // namespace
