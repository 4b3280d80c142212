#include "app/AppMain.h"

#include <gtest/gtest.h>

#include "app/SceneNames.h"
#include "platform/validation/ContentValidator.h"

namespace {

// The product's own content, app components included, holds every file the start needs and passes the
// checks --validate makes.
TEST(AppMain, TheProjectsOwnAssetsHaveNoProblem) {
    EXPECT_EQ(app::requiredFiles({}),
              (std::vector<std::string>{"scenes/Boot.json", "scenes/Game.json", "settings/physics.json"}));
    EXPECT_EQ(platform::validateContent(GELATOWER_SOURCE_DIR "/assets", app::requiredFiles({})),
              std::vector<std::string>{});
}

// A simulated phone gets a window of its upright shape at the default height, unless a size is given.
TEST(AppMain, ASimulatedPhoneShapesTheWindowUnlessASizeIsGiven) {
    const struct {
        Morv::SimDevice device;
        bool sized;
        int width, height;
    } cases[] = {
        {Morv::SimDevice::None, false, 540, 960},
        {Morv::SimDevice::iPhoneX, false, 443, 960},       // 1125 x 2436
        {Morv::SimDevice::iPhoneXsMax, false, 444, 960},   // 1242 x 2688
        {Morv::SimDevice::Pixel3XL_LSL, false, 467, 960},  // 1440 x 2960
        {Morv::SimDevice::Pixel3XL_LSR, false, 467, 960},
        {Morv::SimDevice::iPhoneX, true, 960, 540},  // sideways, as asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        app::Options options;
        options.simDevice = c.device;
        if (c.sized) {
            options.width = 960;
            options.height = 540;
            options.sizeGiven = true;
        }
        const platform::AppHostDef def = app::hostDef(options);
        EXPECT_EQ(def.width, c.width);
        EXPECT_EQ(def.height, c.height);
    }
}

// The options that set the engine's services go into the host's run settings; unset, they stay empty.
TEST(AppMain, TheHostsRunSettingsComeFromTheOptions) {
    const platform::RunSettings none = app::hostDef({}).settings;
    EXPECT_EQ(none.dataPath, "");
    EXPECT_FALSE(none.seed);
    EXPECT_EQ(none.deviceName, "");
    EXPECT_EQ(none.language, "");
    EXPECT_FALSE(none.simulatedSafeArea);

    app::Options options;
    options.dataDir = "/tmp/d";
    options.seed = 4294967295u;
    options.deviceName = "SM-J200F";
    options.language = "de";
    options.simDevice = Morv::SimDevice::Pixel3XL_LSR;
    const platform::RunSettings settings = app::hostDef(options).settings;
    EXPECT_EQ(settings.dataPath, "/tmp/d");
    EXPECT_EQ(settings.seed, 4294967295u);
    EXPECT_EQ(settings.deviceName, "SM-J200F");
    EXPECT_EQ(settings.language, "de");
    EXPECT_EQ(settings.simulatedSafeArea, Morv::SafeArea::NSA_Pixel3XL_LSR);
}

}  // namespace
