/*
 * Checks how a skin is loaded from a JSON resource and what is used when that fails. The fixture
 * points the resource lookup at a temporary folder and restores it afterwards, since the root is
 * shared by the whole process. A member absent from the JSON keeps its default, while a missing or
 * malformed file gives a complete default skin and a warning.
 */
#include "framework/device/GUISkin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using Morv::GUISkin;

// Skins below a resources folder of the test's own.
class GUISkinTest : public ::testing::Test {
  protected:
    storage_test::TempDir assets;
    platform::LogCapture log;

    void SetUp() override { platform::Resources::setAssetsRoot(assets.path()); }
    void TearDown() override { platform::Resources::setAssetsRoot(""); }
    void put(const std::string& json) { assets.put("resources/Skins/Test.json", json); }
};

TEST_F(GUISkinTest, StylesReadFromTheResourceAndMissingMembersKeepTheDefaults) {
    put(R"({"box": {"color": [0, 0, 0, 0.5], "padding": 10}, "label": {"fontSize": 40}})");
    const auto skin = GUISkin::load("Skins/Test");
    EXPECT_EQ(skin->boxColor, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(skin->boxPadding, 10.0f);
    EXPECT_EQ(skin->labelFontSize, 40);
    // Compared with a freshly built skin, so a changed default does not break the test.
    EXPECT_FLOAT_EQ(skin->labelLineHeight, GUISkin{}.labelLineHeight);
    EXPECT_EQ(skin->warningColor, GUISkin{}.warningColor);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(GUISkinTest, AMissingOrUnreadableSkinGivesTheDefaultsWithOneWarning) {
    EXPECT_EQ(GUISkin::load("Skins/None")->labelFontSize, GUISkin{}.labelFontSize);
    put(R"({"label": {"color": [1, 1]}})");
    EXPECT_EQ(GUISkin::load("Skins/Test")->labelColor, GUISkin{}.labelColor);
    // The padding of 4 is valid, but the bad font size rejects the whole skin, so the padding must
    // be the default too.
    put(R"({"label": {"fontSize": "big"}, "box": {"padding": 4}})");
    EXPECT_FLOAT_EQ(GUISkin::load("Skins/Test")->boxPadding, GUISkin{}.boxPadding);  // nothing half-read
    const std::vector<std::string> warnings = log.texts(platform::LogLevel::Warning);
    // One warning for each load; Skins/Test is read anew each time, as its second failure differs
    // from its first.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "[GUISkin::load] No skin Skins/None in the resources: the default look is used");
    EXPECT_EQ(warnings[1],
              "[GUISkin::load] The skin Skins/Test does not read (color needs [r, g, b, a]): the "
              "default look is used");
    EXPECT_EQ(warnings[2].rfind("[GUISkin::load] The skin Skins/Test does not read (", 0), 0u);
}

}  // namespace
