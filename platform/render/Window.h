#pragma once
// Window: an SDL2 window with a GL context made current on it.
//
// Desktop builds ask for OpenGL 3.3 core, phone builds for OpenGL ES 3.0; shaders are written once for
// both (ShaderProgram). With SDL_VIDEODRIVER=offscreen the window has no display and renders through
// EGL, which is how tests and headless screenshots run. Under X11 the context comes from EGL as well
// (quicker to start), and from GLX where EGL cannot make one.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace platform {

enum class GraphicsApi {
    Gl33,    // OpenGL 3.3 core profile
    Gles30,  // OpenGL ES 3.0
};

#if defined(__ANDROID__) || defined(GELATOWER_GLES)
inline constexpr GraphicsApi kDefaultGraphicsApi = GraphicsApi::Gles30;
#else
inline constexpr GraphicsApi kDefaultGraphicsApi = GraphicsApi::Gl33;
#endif

struct WindowDef {
    std::string title = "Gelatower";
    int width = 540;   // pixels
    int height = 960;  // pixels
    bool resizable = true;
    bool hidden = false;  // for off-screen work under a real display server
    bool vsync = false;   // frame pacing is the engine's job
    // Multisample anti-aliasing: samples per pixel asked of the default framebuffer, 0 for none. A
    // context that cannot be made with them is made without, quietly (samples() tells what came). In the
    // browser SDL turns the request into the WebGL context's antialias attribute. On desktops the window
    // first opens without them and keeps that when its GL turns out to be a software rasteriser (Mesa's
    // llvmpipe under Xvfb or in a virtual machine), where 4 samples cost more than the rest of the frame
    // (2.5 times the frame time, 75 ms more to the first frame, 20 MB more memory); only on real GPUs is
    // it opened again with them.
    int samples = 0;
    bool multisampleSoftware = false;  // ask for samples on a software rasteriser too (tests)
    GraphicsApi api = kDefaultGraphicsApi;
};

class Window;

// Either a window or a one-line error saying whether the window or its GL context failed.
struct WindowResult {
    std::unique_ptr<Window> window;
    std::string error;
};

class Window {
  public:
    static WindowResult create(const WindowDef& def = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;          // window size in pixels
    glm::ivec2 drawableSize() const;  // GL framebuffer size, pixels (larger on high-density screens)
    void swap();
    // Makes this window's GL context current again (after another window's was made current).
    void makeCurrent();
    GraphicsApi api() const { return api_; }
    // Samples per pixel of the default framebuffer; 0 without multisampling.
    int samples() const { return samples_; }
    // The SDL window, for event handling; valid while this Window lives.
    SDL_Window* sdlWindow() const { return window_; }

  private:
    // One attempt with the current SDL hints; create() may make a second.
    static WindowResult open(const WindowDef& def);
    // open(), then once more without multisampling and through GLX where that fails.
    static WindowResult openWithFallbacks(const WindowDef& def, bool eglIsOurChoice);
    Window(SDL_Window* window, void* context, GraphicsApi api, int samples)
        : window_(window), context_(context), api_(api), samples_(samples) {}

    SDL_Window* window_;
    void* context_;  // SDL_GLContext
    GraphicsApi api_;
    int samples_;
};

}  // namespace platform
