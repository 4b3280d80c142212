// bare_window: the least a program must do to show what the game shows first: it opens the window the game
// opens (same size, flags, GL attributes and X11 start-up hints), clears it once, presents that frame and
// exits. It links SDL2 alone (and the game's start-up clock) and reaches the two GL calls it makes
// through SDL, so its start-up time and peak memory are the floor the game's figures are compared against
// (tests/play/startup.sh).
//
// Usage: bare_window [--size WxH] [--startup-ms]
//   --size WxH     the window's size (default 540x960, the game's)
//   --startup-ms   print the milliseconds from process start to the presented frame, measured as the
//                  game's summary measures its own (platform::ProcessStats)
// Exit status 1 when the window or its context cannot be made, 2 for a bad option.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/app/ProcessStats.h"

namespace {

// The GL entry points are looked up through SDL so that no GL library is linked beyond what SDL loads.
using ClearColourFunction = void (*)(float, float, float, float);
using ClearFunction = void (*)(unsigned);
constexpr unsigned kColourBufferBit = 0x00004000;  // GL_COLOR_BUFFER_BIT

bool parseSize(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
           width <= 16384 && height <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    bool reportStartup = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (!parseSize(argv[++i], width, height)) {
                std::fprintf(stderr, "bare_window: --size needs WxH in pixels, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--startup-ms") == 0) {
            reportStartup = true;
        } else {
            std::fprintf(stderr, "usage: bare_window [--size WxH] [--startup-ms]\n");
            return 2;
        }
    }

    // The hints the game's window sets before SDL's video starts (platform/render/Window.cpp).
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("Gelatower", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    auto clearColour = reinterpret_cast<ClearColourFunction>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFunction>(SDL_GL_GetProcAddress("glClear"));
    if (!context || !clearColour || !clear) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    clearColour(0.98f, 0.62f, 0.73f, 1.0f);
    clear(kColourBufferBit);
    SDL_GL_SwapWindow(window);
    if (reportStartup) std::printf("%.3f\n", platform::ProcessStats::millisecondsSinceStart());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
