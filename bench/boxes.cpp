// boxes: a plain instanced renderer, the floor the game's drawing is compared against
// (bench/render_ratio.sh). It draws N textured boxes (12 triangles each) with one instanced draw call a
// frame: a stripes texture times a colour, lit per vertex by one directional light, depth tested, over a
// cleared sky, on the same window the game opens (platform::Window: the same GL context, the same
// offscreen driver). The boxes stand in rows on the ground in front of a camera that looks down the rows
// as the game's follow camera looks down the road, so they cover the ground of the view; every frame their
// matrices sway a little and go to the GPU again, as the game's instances do. Frames are not paced.
//
// The frame rate is counted as the game's run summary counts its own: frames presented after the first,
// over the time from the first present to the last.
//
// Usage: boxes [--size WxH] [--triangles T | --boxes N] [--frames N] [--screenshot FILE]
//   --size WxH       the window's size (default 720x1280, the size render_speed.sh draws the game at)
//   --triangles T    draw T / 12 boxes, rounded (the triangle count of a frame of the game)
//   --boxes N        draw N boxes (default 3101)
//   --frames N       frames to draw (default 900)
//   --screenshot F   write the last frame as PNG, to see what the floor draws
// Prints one line: "boxes: N boxes, T triangles, 1 draw call a frame, F frames per second on RENDERER".
// Exit status 1 when the window cannot be made or the screenshot written, 2 for a bad option.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/PngWriter.h"
#include "platform/render/Primitives.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureData.h"
#include "platform/render/Window.h"

using namespace platform;

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
out vec2 vUv;
out vec4 vColour;
void main() {
    vec3 n = normalize(mat3(aModel) * aNormal);
    vColour = vec4(aColour.rgb * (0.35 + 0.65 * max(dot(n, uToLight), 0.0)), aColour.a);
    vUv = aUv;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vColour * texture(uTexture, vUv);
}
)";

struct Instance {
    glm::mat4 model;
    glm::vec4 colour;
};

struct Options {
    int width = 720, height = 1280;
    int boxes = 3101;
    int frames = 900;
    std::string screenshot;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                options.height < 1)
                return false;
        } else if (std::strcmp(argv[i], "--triangles") == 0 && hasValue) {
            options.boxes = static_cast<int>(std::lround(std::atof(argv[++i]) / 12.0));
        } else if (std::strcmp(argv[i], "--boxes") == 0 && hasValue) {
            options.boxes = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue) {
            options.screenshot = argv[++i];
        } else {
            return false;
        }
    }
    return options.boxes >= 1 && options.frames >= 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: boxes [--size WxH] [--triangles T | --boxes N] [--frames N (2 or more)] "
                     "[--screenshot FILE]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowDef def;
    def.title = "boxes";
    def.width = options.width;
    def.height = options.height;
    WindowResult result = Window::create(def);
    if (!result.window) {
        std::fprintf(stderr, "boxes: %s\n", result.error.c_str());
        return 1;
    }
    Window& window = *result.window;
    const glm::ivec2 size = window.drawableSize();

    const ShaderProgram program(window.api(), "boxes", kVertex, kFragment);
    const MeshData box = Primitives::box({{0.7f, 0.7f, 0.7f}});
    GLuint vertexArray = 0, buffers[5] = {};
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(5, buffers);
    glBindVertexArray(vertexArray);
    auto attribute = [&](GLuint location, GLuint buffer, GLint components, const void* data, size_t bytes) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    attribute(0, buffers[0], 3, box.positions.data(), box.positions.size() * sizeof(glm::vec3));
    attribute(1, buffers[1], 3, box.normals.data(), box.normals.size() * sizeof(glm::vec3));
    attribute(2, buffers[2], 2, box.uvs.data(), box.uvs.size() * sizeof(glm::vec2));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(box.indices.size() * sizeof(uint32_t)),
                 box.indices.data(), GL_STATIC_DRAW);
    const GLuint instanceBuffer = buffers[4];
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(options.boxes * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, colour)));
    glVertexAttribDivisor(7, 1);

    const TextureData stripes = ProceduralTexture::stripes();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, stripes.width, stripes.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 stripes.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // Rows of boxes 1 unit apart, as wide as the view is at their distance, from 2 units ahead of the
    // camera's foot onwards, until there are N of them.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const glm::vec3 eye(0.0f, 9.0f, -10.0f);
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), aspect, 0.3f, 1000.0f) *
                                     glm::lookAt(eye, glm::vec3(0.0f, 0.0f, 12.0f), glm::vec3(0, 1, 0));
    std::vector<glm::vec3> places;
    for (float z = -8.0f; static_cast<int>(places.size()) < options.boxes; z += 1.0f) {
        const float halfWidth = std::max(1.0f, (z - eye.z) * std::tan(glm::radians(30.0f)) * aspect);
        for (float x = -halfWidth; x <= halfWidth && static_cast<int>(places.size()) < options.boxes;
             x += 1.0f)
            places.push_back({x, 0.35f, z});
    }
    const glm::vec4 colours[] = {
        {0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.4f, 0.8f, 0.5f, 1}};
    std::vector<Instance> instances(places.size());

    glUseProgram(program.id());
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("uToLight"), 1,
                 glm::value_ptr(glm::normalize(glm::vec3(0.3f, 1.0f, -0.5f))));
    glUniform1i(program.uniform("uTexture"), 0);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glClearColor(0.75f, 0.85f, 1.0f, 1.0f);

    using Clock = std::chrono::steady_clock;
    Clock::time_point first{}, last{};
    for (int frame = 0; frame < options.frames; ++frame) {
        const float time = static_cast<float>(frame) / 60.0f;
        for (size_t i = 0; i < places.size(); ++i) {
            const glm::vec3 sway(0.1f * std::sin(time * 3.0f + static_cast<float>(i) * 0.2f), 0.0f, 0.0f);
            instances[i] = {glm::translate(glm::mat4(1.0f), places[i] + sway), colours[i % 4]};
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                        instances.data());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(box.indices.size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(instances.size()));
        if (frame + 1 == options.frames && !options.screenshot.empty()) {
            std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            if (!PngWriter::write(options.screenshot, size.x, size.y, pixels)) return 1;
        }
        window.swap();
        (frame == 0 ? first : last) = Clock::now();
    }
    const double seconds = std::chrono::duration<double>(last - first).count();
    const double fps = seconds > 0.0 ? (options.frames - 1) / seconds : 0.0;
    std::printf("boxes: %zu boxes, %zu triangles, 1 draw call a frame, %.1f frames per second on %s\n",
                places.size(), places.size() * box.indices.size() / 3, fps,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return 0;
}
