#include "app/AppMain.h"

#include <gtest/gtest.h>

#include "app/SceneNames.h"
#include "platform/assets/ContentValidator.h"

namespace {

// The product's own content, app components included, holds every file the start needs and passes the
// checks --validate makes.
TEST(AppMain, TheProjectsOwnAssetsHaveNoProblem) {
    EXPECT_EQ(app::requiredFiles({}),
              (std::vector<std::string>{"scenes/Boot.json", "scenes/Game.json", "settings/physics.json"}));
    EXPECT_EQ(platform::validateContent(GELATOWER_SOURCE_DIR "/assets", app::requiredFiles({})),
              std::vector<std::string>{});
}

}  // namespace
