/*
 * Checks how a resource path is turned into a text file under the resources folder of the assets
 * root. The fixture fills a temporary root with small files whose content shows which one was
 * picked. Lookup tries the path as given and then with text extensions; a missing file gives an
 * empty result quietly, while a path that leaves the folder is refused with a warning. The root is
 * process-wide, so it is cleared after use.
 */
#include "platform/storage/Resources.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/storage/EnvironmentVariable.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;
using platform::Resources;
using storage_test::EnvironmentVariable;
using storage_test::TempDir;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each file holds its own name as text, so the loaded text tells which candidate won.
        for (const char* file : {"Localization/keys.csv", "Localization/pt-BR.csv", "plain", "plain.txt",
                                 "order.txt", "order.csv", "order.json", "settings.json"}) {
            assets.put(std::string("resources/") + file, file);
        }
        // A folder of the name asked for does not hide the file with an extension.
        assets.put("resources/Skins/GRSkin/inner.txt", "inner");
        assets.put("resources/Skins/GRSkin.json", "skin");
        // Lies next to the resources folder, where "../secret" would find it with .txt added.
        assets.put("secret.txt", "outside the resources folder");
        Resources::setAssetsRoot(assets.path());
    }
    // Without this, later tests would look in a temporary directory that is gone.
    void TearDown() override { Resources::setAssetsRoot(""); }

    TempDir assets;
};

TEST_F(ResourcesTest, LoadsThePathAsGivenThenWithEachTextExtension) {
    struct Case {
        std::string path;
        std::string text;
        std::string name;
    };
    // "plain" shows that an exact name beats plain.txt, and "order" that .txt comes before .csv
    // and .json. The asset's name is the last part of the path without its extension, whether or
    // not the caller gave one.
    const Case cases[] = {
        {"Localization/keys", "Localization/keys.csv", "keys"},
        {"Localization/pt-BR", "Localization/pt-BR.csv", "pt-BR"},
        {"Localization/keys.csv", "Localization/keys.csv", "keys"},
        {"plain", "plain", "plain"},
        {"order", "order.txt", "order"},
        {"settings", "settings.json", "settings"},
        {"./settings", "settings.json", "settings"},
        {"Skins/GRSkin", "skin", "GRSkin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::loadText(c.path), c.text);
        const std::optional<platform::TextAsset> asset = Resources::loadTextAsset(c.path);
        // Ends the test on an empty result, since the next lines dereference it.
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->name, c.name);
        EXPECT_EQ(asset->text, c.text);
    }
}

TEST_F(ResourcesTest, MissingResourceIsEmptyWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(Resources::loadText("Localization/fr"));
    // A folder alone is not a resource, and asking for one counts as missing, not as an error.
    EXPECT_FALSE(Resources::loadText("Skins"));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheResourcesFolder) {
    // An absolute path is refused even when the file exists. The last entry needs its length of 31
    // (17 + 1 + 13), because the string would otherwise end at the NUL and look like an ordinary
    // path.
    const std::string paths[] = {"../secret",
                                 "Localization/../../secret",
                                 "..",
                                 assets.file("secret.txt"),
                                 "/etc/hostname",
                                 "",
                                 std::string("Localization/keys\0/../../secret", 31)};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new capture for each path, so exactly one warning is expected.
        LogCapture log;
        EXPECT_FALSE(Resources::loadText(path));
        EXPECT_EQ(
            log.entries(),
            (std::vector<LogEntry>{{LogLevel::Warning, "[Resources::find] Refused the resource path '" +
                                                           path + "': it must be relative and stay inside '" +
                                                           assets.file("resources") + "'"}}));
    }
}

TEST(ResourcesRoot, DefaultsToTheEnvironmentThenToAssets) {
    {
        // The inner scope ends before the last reset, so the old value of the variable is back
        // when the root is cleared for later tests.
        EnvironmentVariable variable("GELATOWER_ASSETS");
        variable.set("/opt/gelatower/assets");
        Resources::setAssetsRoot("");
        EXPECT_EQ(Resources::assetsRoot(), "/opt/gelatower/assets");
        EXPECT_EQ(Resources::folder(), "/opt/gelatower/assets/resources");
        // An explicit root wins while the variable is still set, and it may be relative.
        Resources::setAssetsRoot("build/assets");
        EXPECT_EQ(Resources::assetsRoot(), "build/assets");
        variable.set(nullptr);
        Resources::setAssetsRoot("");
        EXPECT_EQ(Resources::assetsRoot(), "assets");
    }
    Resources::setAssetsRoot("");
}

}  // namespace
