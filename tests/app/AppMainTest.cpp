#include "app/AppMain.h"

#include <gtest/gtest.h>

#include "app/SceneNames.h"
#include "platform/assets/ContentValidator.h"

namespace {

// The product's own content, app components included, holds every file the start needs and passes the
// checks --validate makes.
TEST(AppMain, TheProjectsOwnAssetsHaveNoProblem) {
    const platform::AppHostDef def = app::hostDef({});
    EXPECT_EQ(platform::AppHost::requiredFiles(def),
              (std::vector<std::string>{"scenes/Boot.json", "scenes/Game.json", "settings/physics.json"}));
    EXPECT_EQ(
        platform::validateContent(GELATOWER_SOURCE_DIR "/assets", platform::AppHost::requiredFiles(def)),
        std::vector<std::string>{});
}

}  // namespace
