/*
 * Opens a real window through SDL and checks its size, title, flags and GL context, then checks
 * how a failure to open one is reported. The first test skips without a GL context, the second
 * when SDL video is already running.
 */
#include "platform/render/Window.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        setenv(name, value, 1);
    }
    // A variable that was unset is removed again, not left as an empty string.
    ~ScopedEnv() { hadOld_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

  private:
    // Not copied, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

TEST(WindowTest, OpensAPortraitWindowWithAGlContext) {
    WindowResult result = Window::create();
    if (!result.window) GTEST_SKIP() << "no GL context can be created here: " << result.error;
    Window& window = *result.window;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(window.size(), glm::ivec2(540, 960));
    EXPECT_EQ(window.drawableSize(), glm::ivec2(540, 960));
    EXPECT_STREQ(SDL_GetWindowTitle(window.sdlWindow()), "Gelatower");
    EXPECT_NE(SDL_GetWindowFlags(window.sdlWindow()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
    window.swap();
}

TEST(WindowTest, AnUnusableVideoDriverIsReportedAsAWindowFailureOnOneLine) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "SDL video is already running in this process, so the driver cannot be swapped";
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    WindowResult result = Window::create();
    EXPECT_EQ(result.window, nullptr);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(result.error.rfind("Could not create the window: ", 0), 0u) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // nothing left half-open
}

}  // namespace
}  // namespace platform
