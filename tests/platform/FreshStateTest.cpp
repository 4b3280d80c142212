// Each test starts from a fresh process-wide state (support/FreshState.h): the first test below leaves a
// mess behind, the second finds none of it. They run in this order, as written.

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Resources.h"

using namespace platform;

namespace {

std::string defaultDataDirectory;
float firstDefaultRandom = -1.0f;

TEST(FreshState, ATestMayLeaveAMess) {
    defaultDataDirectory = PersistentData::path();
    firstDefaultRandom = Random::value();
    {
        LogCapture quiet;
        Log::error("[FreshStateTest] an error");
        Log::warning("[FreshStateTest] a warning");
    }
    Random::seed(1);
    Random::value();
    Application::setTargetFrameRate(30);
    Application::quit();
    PersistentData::setPath("/tmp/somewhere-else");
    Resources::setAssetsRoot("/tmp/other-assets");
}

TEST(FreshState, TheNextTestFindsNoneOfIt) {
    EXPECT_EQ(Log::errorCount(), 0);
    EXPECT_EQ(Log::warningCount(), 0);
    EXPECT_EQ(Random::value(), firstDefaultRandom);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_NE(Application::targetFrameRate(), 30);
    EXPECT_EQ(PersistentData::path(), defaultDataDirectory);
    EXPECT_NE(Resources::assetsRoot(), "/tmp/other-assets");
}

}  // namespace
