#pragma once
// A small off-screen window with a GlRenderDevice, shared by the GL test suites of one program.
// Tests skip, with the reason, only when no GL context can be created at all.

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

}  // namespace platform::testing
