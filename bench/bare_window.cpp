// bare_window: the least a program must do to show what the game shows first: it opens the window the game
// opens (same size, flags, GL attributes and X11 start-up hints), clears it once, presents that frame and
// exits. It links SDL2 alone (and the game's start-up clock) and reaches the GL calls it makes through
// SDL, so its start-up time and peak memory are the floor the game's figures are compared against
// (tests/play/startup.sh).
//
// With --textured it also draws one blended, textured quad with a minimal program before presenting: the
// least any first frame that shows an image or a letter costs. A software GL driver compiles its vertex
// and triangle set-up stages for the first draw (llvmpipe: two modules of machine code, which Mesa does
// not keep on disk), so that frame costs more than a clear alone whatever the program draws.
//
// Usage: bare_window [--size WxH] [--textured] [--startup-ms]
//   --size WxH     the window's size (default 540x960, the game's)
//   --textured     draw one blended, textured quad over the cleared frame
//   --startup-ms   print the milliseconds from process start to the presented frame, measured as the
//                  game's summary measures its own (platform::ProcessStats)
// Exit status 1 when the window, its context or the quad's program cannot be made, 2 for a bad option.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/app/ProcessStats.h"

namespace {

// The GL entry points are looked up through SDL so that no GL library is linked beyond what SDL loads.
using ClearColourFunction = void (*)(float, float, float, float);
using ClearFunction = void (*)(unsigned);

// The GL 3.3 entry points the quad needs, looked up through SDL.
struct QuadCalls {
    PFNGLCREATESHADERPROC createShader;
    PFNGLSHADERSOURCEPROC shaderSource;
    PFNGLCOMPILESHADERPROC compileShader;
    PFNGLGETSHADERIVPROC getShaderiv;
    PFNGLCREATEPROGRAMPROC createProgram;
    PFNGLATTACHSHADERPROC attachShader;
    PFNGLLINKPROGRAMPROC linkProgram;
    PFNGLGETPROGRAMIVPROC getProgramiv;
    PFNGLUSEPROGRAMPROC useProgram;
    PFNGLGENVERTEXARRAYSPROC genVertexArrays;
    PFNGLBINDVERTEXARRAYPROC bindVertexArray;
    PFNGLGENBUFFERSPROC genBuffers;
    PFNGLBINDBUFFERPROC bindBuffer;
    PFNGLBUFFERDATAPROC bufferData;
    PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray;
    PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer;
    void(APIENTRY* genTextures)(GLsizei, GLuint*);
    void(APIENTRY* bindTexture)(GLenum, GLuint);
    void(APIENTRY* texImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    void(APIENTRY* texParameteri)(GLenum, GLenum, GLint);
    void(APIENTRY* enable)(GLenum);
    void(APIENTRY* blendFunc)(GLenum, GLenum);
    void(APIENTRY* drawArrays)(GLenum, GLint, GLsizei);

    template <typename F>
    static bool find(F& call, const char* name) {
        call = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
        return call != nullptr;
    }
    bool load() {
        return find(createShader, "glCreateShader") && find(shaderSource, "glShaderSource") &&
               find(compileShader, "glCompileShader") && find(getShaderiv, "glGetShaderiv") &&
               find(createProgram, "glCreateProgram") && find(attachShader, "glAttachShader") &&
               find(linkProgram, "glLinkProgram") && find(getProgramiv, "glGetProgramiv") &&
               find(useProgram, "glUseProgram") && find(genVertexArrays, "glGenVertexArrays") &&
               find(bindVertexArray, "glBindVertexArray") && find(genBuffers, "glGenBuffers") &&
               find(bindBuffer, "glBindBuffer") && find(bufferData, "glBufferData") &&
               find(enableVertexAttribArray, "glEnableVertexAttribArray") &&
               find(vertexAttribPointer, "glVertexAttribPointer") && find(genTextures, "glGenTextures") &&
               find(bindTexture, "glBindTexture") && find(texImage2D, "glTexImage2D") &&
               find(texParameteri, "glTexParameteri") && find(enable, "glEnable") &&
               find(blendFunc, "glBlendFunc") && find(drawArrays, "glDrawArrays");
    }
};

constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition * 0.5, 0.0, 1.0);
}
)";
constexpr const char* kQuadFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColour;
void main() {
    fragColour = texture(uTexture, vUv) * vec4(1.0, 1.0, 1.0, 0.8);
}
)";

// One blended quad with a 2 x 2 texture, filtered and clamped as the game's interface textures are.
bool drawTexturedQuad() {
    QuadCalls gl{};
    if (!gl.load()) return false;
    const GLuint program = gl.createProgram();
    for (auto [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kQuadVertex}, std::pair{GL_FRAGMENT_SHADER, kQuadFragment}}) {
        const GLuint shader = gl.createShader(kind);
        gl.shaderSource(shader, 1, &source, nullptr);
        gl.compileShader(shader);
        GLint compiled = GL_FALSE;
        gl.getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) return false;
        gl.attachShader(program, shader);
    }
    gl.linkProgram(program);
    GLint linked = GL_FALSE;
    gl.getProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return false;
    gl.useProgram(program);

    const float corners[12] = {-1, -1, 1, -1, -1, 1, 1, -1, 1, 1, -1, 1};
    GLuint vertexArray = 0, buffer = 0, texture = 0;
    gl.genVertexArrays(1, &vertexArray);
    gl.bindVertexArray(vertexArray);
    gl.genBuffers(1, &buffer);
    gl.bindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.bufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    const unsigned char texels[16] = {255, 255, 255, 255, 120, 200, 255, 255,
                                      255, 160, 90,  255, 90,  60,  40,  255};
    gl.genTextures(1, &texture);
    gl.bindTexture(GL_TEXTURE_2D, texture);
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.enable(GL_BLEND);
    gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.drawArrays(GL_TRIANGLES, 0, 6);
    return true;
}

bool parseSize(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
           width <= 16384 && height <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    bool reportStartup = false;
    bool textured = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (!parseSize(argv[++i], width, height)) {
                std::fprintf(stderr, "bare_window: --size needs WxH in pixels, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--startup-ms") == 0) {
            reportStartup = true;
        } else if (std::strcmp(argv[i], "--textured") == 0) {
            textured = true;
        } else {
            std::fprintf(stderr, "usage: bare_window [--size WxH] [--textured] [--startup-ms]\n");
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
    clear(GL_COLOR_BUFFER_BIT);
    if (textured && !drawTexturedQuad()) {
        std::fprintf(stderr, "bare_window: the quad's program could not be made\n");
        return 1;
    }
    SDL_GL_SwapWindow(window);
    if (reportStartup) std::printf("%.3f\n", platform::ProcessStats::millisecondsSinceStart());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
