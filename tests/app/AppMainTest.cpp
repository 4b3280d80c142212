#include <gtest/gtest.h>

#include "app/AppMain.h"
#include "app/SceneNames.h"
#include "platform/assets/ContentValidator.h"

namespace {

// The product's own content, app components included, passes the checks --validate makes.
TEST(AppMain, TheProjectsOwnAssetsHaveNoProblem) {
    EXPECT_EQ(platform::validateContent(GELATOWER_SOURCE_DIR "/assets"), std::vector<std::string>{});
}

}  // namespace
