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

}  // namespace
