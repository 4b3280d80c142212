#include "platform/render/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform {

namespace {

// SDL errors may span lines; the caller prints ours as one.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

const char* apiName(GraphicsApi api) {
    return api == GraphicsApi::Gles30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

// Start-up choices for X11, made before SDL's video starts; whatever the user set in the environment wins.
// True when the EGL preference is ours, so that a failure with it may fall back to GLX.
bool preferQuickX11Startup() {
    // The game reads no typed text, only key presses (the back key), so the compose table that X's input
    // method parses when SDL opens it (thousands of lines, about 9 ms) is left empty.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // EGL brings the GL driver up about 15 ms sooner than GLX, for which SDL first builds a throw-away
    // window and context to read the extensions.
    return SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT) == SDL_TRUE;
}

// A GL that rasterises on the processor, by the renderer string of the current context.
[[maybe_unused]] bool isSoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    std::string name(renderer);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace

WindowResult Window::create(const WindowDef& def) {
#ifdef __EMSCRIPTEN__
    // SDL would hand control back to the browser inside every swap when the page is built with asyncify;
    // the page's frames already come from the browser (BrowserFrameLoop), which asyncify serves alone.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    const bool eglIsOurChoice = preferQuickX11Startup();
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__) && !defined(__APPLE__)
    if (def.samples > 0 && !def.multisampleSoftware) {
        WindowDef probe = def;
        probe.samples = 0;
        probe.hidden = true;
        WindowResult result = openWithFallbacks(probe, eglIsOurChoice);
        if (!result.window || isSoftwareRasteriser()) {
            if (result.window && !def.hidden) SDL_ShowWindow(result.window->sdlWindow());
            return result;
        }
    }
#endif
    return openWithFallbacks(def, eglIsOurChoice);
}

WindowResult Window::openWithFallbacks(const WindowDef& def, bool eglIsOurChoice) {
    WindowDef single = def;
    single.samples = 0;
    WindowResult result = open(def);
    if (!result.window && def.samples > 0) result = open(single);
    if (!result.window && eglIsOurChoice) {
        // Some X servers and drivers offer GLX only.
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_DEFAULT);
        result = open(def);
        if (!result.window && def.samples > 0) result = open(single);
    }
    return result;
}

WindowResult Window::open(const WindowDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {nullptr, oneLine(std::string("Could not create the window: ") + SDL_GetError())};

    const bool es = def.api == GraphicsApi::Gles30;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    if (def.samples > 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, def.samples);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          def.width, def.height, flags);
    if (!window) {
        std::string error = oneLine(std::string("Could not create the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, error};
    }

    SDL_GLContext context = SDL_GL_CreateContext(window);
    std::string failure;
    if (!context) {
        failure = SDL_GetError();
    } else if (epoxy_gl_version() < (es ? 30 : 33) || epoxy_is_desktop_gl() == es) {
        failure = std::string("got ") + reinterpret_cast<const char*>(glGetString(GL_VERSION));
        SDL_GL_DeleteContext(context);
    }
    if (!failure.empty()) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr,
                oneLine(std::string("Could not create the ") + apiName(def.api) + " context: " + failure)};
    }
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
    GLint samples = 0;
    if (def.samples > 0) glGetIntegerv(GL_SAMPLES, &samples);
    return {std::unique_ptr<Window>(new Window(window, context, def.api, samples)), {}};
}

Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

}  // namespace platform
