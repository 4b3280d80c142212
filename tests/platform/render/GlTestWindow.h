#pragma once
// A small off-screen window with a GlRenderDevice, shared by the GL test suites of one program.
// Tests skip, with the reason, only when no GL context can be created at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/GlRenderDevice.h"
#include "platform/render/Window.h"

namespace platform::testing {

struct GlTestWindow {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderDevice> device;
    std::string error;

    static GlTestWindow open(int width, int height, GraphicsApi api = kDefaultGraphicsApi) {
        GlTestWindow out;
        WindowDef def;
        def.width = width;
        def.height = height;
        def.hidden = true;
        def.resizable = false;
        def.api = api;
        WindowResult result = Window::create(def);
        if (!result.window) {
            out.error = result.error;
            return out;
        }
        out.window = std::move(result.window);
        out.device = std::make_unique<GlRenderDevice>(*out.window);
        return out;
    }

    void close() {
        device.reset();
        window.reset();
    }
};

// A test suite sharing one GlTestWindow of `Width` x `Height` pixels, opened before its first test and closed
// after its last. SetUp skips the test, with the reason, when no GL context can be created, and otherwise
// makes the window's context current; a suite's own SetUp calls it first and returns if IsSkipped().
template <int Width, int Height>
class GlSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { gl_ = new GlTestWindow(GlTestWindow::open(Width, Height)); }
    static void TearDownTestSuite() {
        gl_->close();
        delete gl_;
        gl_ = nullptr;
    }
    void SetUp() override {
        if (!gl_->device) GTEST_SKIP() << "no GL context can be created here: " << gl_->error;
        gl_->window->makeCurrent();
    }

    static inline GlTestWindow* gl_ = nullptr;
};

}  // namespace platform::testing
