#include "platform/render/Window.h"

#include <algorithm>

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

}  // namespace

WindowResult Window::create(const WindowDef& def) {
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
    return {std::unique_ptr<Window>(new Window(window, context, def.api)), {}};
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
