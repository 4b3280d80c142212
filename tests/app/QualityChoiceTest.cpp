/*
 * Checks how the render quality is chosen, from the --quality flag and from the device's name,
 * against the asset folder in the source tree. The fixture points the process-wide asset roots
 * there and puts them back afterwards; the flag's parsing is tested without it, as it needs no
 * assets.
 */
#include "app/QualityChoice.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Resources.h"

using namespace app;
using platform::RenderQuality;

namespace {

class QualityChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be read before the root is replaced below, or the old one could not be restored.
        oldRoot_ = platform::AssetDatabase::shared().root();
        platform::Resources::setAssetsRoot(GELATOWER_SOURCE_DIR "/assets");
        platform::AssetDatabase::shared().setRoot(platform::Resources::assetsRoot());
    }
    void TearDown() override {
        // The device name set in the test's loop is process-wide, so it must not stay behind for
        // later tests.
        platform::DeviceInfo::resetState();
        platform::Resources::setAssetsRoot("");
        platform::AssetDatabase::shared().setRoot(oldRoot_);
    }
    std::string oldRoot_;
};

// The flag wins; without it a device the shipped slow-device lists name (by a fragment, in any case)
// gets Low and any other High.
TEST_F(QualityChoiceTest, TheFlagWinsAndOtherwiseTheDeviceListsChoose) {
    // In the first two rows the flag contradicts what the name alone would give: SM-J200F gets Low
    // in the third row, but High here.
    const struct {
        std::optional<RenderQuality> flag;
        const char* deviceName;
        RenderQuality expected;
    } cases[] = {
        {RenderQuality::High, "SM-J200F", RenderQuality::High},
        {RenderQuality::Low, "desk-machine", RenderQuality::Low},
        {std::nullopt, "SM-J200F", RenderQuality::Low},
        {std::nullopt, "my Moto E phone", RenderQuality::Low},
        {std::nullopt, "desk-machine", RenderQuality::High},
    };
    for (const auto& c : cases) {
        platform::DeviceInfo::setNameOverride(c.deviceName);
        Options options;
        options.quality = c.flag;
        EXPECT_EQ(chooseQuality(options), c.expected) << c.deviceName;
    }
}

TEST(QualityFlag, ReadsLowAndHighAndRefusesAnythingElse) {
    const std::string_view low[] = {"--quality", "low"};
    EXPECT_EQ(CommandLine::parse(low).options.quality, RenderQuality::Low);
    const std::string_view high[] = {"--quality", "high"};
    EXPECT_EQ(CommandLine::parse(high).options.quality, RenderQuality::High);
    // Without the option the quality stays empty, which lets the device's name decide.
    EXPECT_FALSE(CommandLine::parse(std::span<const std::string_view>{}).options.quality);
    const std::string_view bad[] = {"--quality", "ultra"};
    EXPECT_EQ(CommandLine::parse(bad).error, "gelatower: --quality needs low or high, not 'ultra'");
}

}  // namespace
