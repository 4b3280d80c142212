/*
 * Opens real windows through Window::create and checks what comes back: a window with a current GL
 * context, or no window and an error text. The tests that need a context skip with that error when
 * the first window cannot be made. Sample counts are checked against GL itself or the renderer's
 * name. The driver test needs the opposite start, with SDL video not yet running, because it makes
 * window creation fail on purpose.
 */
#include "platform/render/Window.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    // The old value is copied because setenv may replace the storage getenv points to. `name` is
    // kept as a bare pointer, so it must outlive this object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed rather than left empty, which `hadOld_` tells
    // apart.
    ~ScopedEnv() { hadOld_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

  private:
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

// Multisampling the driver cannot give (no framebuffer has 64 samples) is dropped quietly: the window
// opens without it and draws. Where 4 samples are offered, asked for on any rasteriser, they come.
TEST(WindowTest, MultisamplingFallsBackToNoneWhenTheContextCannotHaveIt) {
    WindowDef def;
    def.width = 32;
    def.height = 32;
    def.hidden = true;
    // Without this a software rasteriser would be given no samples whatever is asked for, and the
    // second half would test nothing there.
    def.multisampleSoftware = true;
    def.samples = 64;
    WindowResult refused = Window::create(def);
    if (!refused.window) GTEST_SKIP() << "no GL context can be created here: " << refused.error;
    EXPECT_TRUE(refused.error.empty());
    EXPECT_EQ(refused.window->samples(), 0);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[2], 255);
    // The first window is destroyed before the next one opens, so the sample query below concerns
    // the second context.
    refused.window.reset();

    def.samples = 4;
    WindowResult granted = Window::create(def);
    // A window could be opened above, so a failure now is a real one and not a reason to skip.
    ASSERT_TRUE(granted.window) << granted.error;
    GLint offered = 0;
    glGetIntegerv(GL_SAMPLES, &offered);
    EXPECT_EQ(granted.window->samples(), offered);
    // Zero is accepted where the driver offers no multisampling, and more than 4 because GL may
    // round a request up.
    EXPECT_TRUE(offered == 0 || offered >= 4) << offered;
}

// A desktop window that would multisample a software rasteriser opens without samples there.
TEST(WindowTest, ASoftwareRasteriserGetsNoMultisampling) {
    WindowDef def;
    def.width = 32;
    def.height = 32;
    def.hidden = true;
    def.samples = 4;
    WindowResult result = Window::create(def);
    if (!result.window) GTEST_SKIP() << "no GL context can be created here: " << result.error;
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer.find("llvmpipe") == std::string::npos && renderer.find("softpipe") == std::string::npos)
        GTEST_SKIP() << "a hardware renderer: " << renderer;
    EXPECT_EQ(result.window->samples(), 0);
    EXPECT_FALSE(SDL_GetWindowFlags(result.window->sdlWindow()) & SDL_WINDOW_SHOWN);  // hidden as asked
}

TEST(WindowTest, AnUnusableVideoDriverIsReportedAsAWindowFailureOnOneLine) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "SDL video is already running in this process, so the driver cannot be swapped";
    // SDL reads this variable when its video subsystem starts, so it must be set before the window
    // is created.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    WindowResult result = Window::create();
    EXPECT_EQ(result.window, nullptr);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(result.error.rfind("Could not create the window: ", 0), 0u) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // nothing left half-open
}

}  // namespace
}  // namespace platform
