// Rendering throughput of a level-sized scene through the GL device at 720 x 1280, in frames per second.
//
// The scene: a road ribbon 150 units long sampled every 0.5 units, 300 stack nodes (a cone and a sphere
// scoop each, four scoop colours, with two lower-detail levels each), 100 track props (boxes, four
// colours) beside the road, a follow
// camera behind and above, fog and a gradient sky, and a small UI (two quads and a text). Every frame
// submits all items again with slightly moved matrices, as the game does, then waits for the GL to
// finish so that the figure is what the frame costs, not how fast commands queue.
//
// Runs through SDL_VIDEODRIVER=offscreen unless another driver is set. The target figure is 60 fps or
// more with `taskset -c 0,1` and `LP_NUM_THREADS=2` (llvmpipe on two cores).

#include <cmath>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/Primitives.h"
#include "platform/render/Window.h"

using namespace platform;

namespace {

constexpr int kNodes = 300;
constexpr int kProps = 100;
constexpr float kRoadLength = 150.0f;

// The road's centre line: a gentle S-bend along +z.
glm::vec3 roadPoint(float z) {
    return {3.0f * std::sin(z * 0.04f), 0.0f, z};
}
glm::vec3 roadTangent(float z) {
    return {0.12f * std::cos(z * 0.04f), 0.0f, 1.0f};
}

void BM_RenderLevelFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowDef def;
    def.width = 720;
    def.height = 1280;
    def.hidden = true;
    WindowResult result = Window::create(def);
    if (!result.window) {
        state.SkipWithError(result.error.c_str());
        return;
    }
    Window& window = *result.window;
    GlRenderDevice device(window);
    Font font;

    RoadRibbonDef road;
    road.width = 6.0f;
    road.uvLength = 4.0f;
    for (float z = 0.0f; z <= kRoadLength; z += 0.5f) road.points.push_back({roadPoint(z), roadTangent(z)});
    const Mesh roadMesh = device.createMesh(Primitives::roadRibbon(road));
    // Full-detail meshes near the camera, stand-ins of fewer triangles where a node covers less than 8 %
    // and 2.5 % of the view height.
    const Mesh cone = device.createMesh(Primitives::cone({0.35f, 0.9f}));
    const Mesh scoop = device.createMesh(Primitives::sphere({0.4f}));
    const LodLevel coneLods[] = {{device.createMesh(Primitives::cone({0.35f, 0.9f, 12})), 0.08f},
                                 {device.createMesh(Primitives::cone({0.35f, 0.9f, 6})), 0.025f}};
    const LodLevel scoopLods[] = {{device.createMesh(Primitives::sphere({0.4f, 12, 8})), 0.08f},
                                  {device.createMesh(Primitives::sphere({0.4f, 6, 4})), 0.025f}};
    device.setLods(cone, coneLods);
    device.setLods(scoop, scoopLods);
    const Mesh prop = device.createMesh(Primitives::box({{1.0f, 1.5f, 1.0f}}));

    MaterialData asphalt;
    asphalt.texture = device.createTexture(
        ProceduralTexture::stripes({64, 8, false, {0.55f, 0.55f, 0.6f, 1}, {0.5f, 0.5f, 0.55f, 1}}));
    const Material roadMaterial = device.createMaterial(asphalt);
    const Material wafer = device.createMaterial(MaterialData{.colour = {0.85f, 0.6f, 0.3f, 1}});
    const glm::vec4 creams[] = {
        {1, 0.8f, 0.85f, 1}, {0.45f, 0.25f, 0.15f, 1}, {1, 1, 0.9f, 1}, {0.7f, 0.9f, 0.5f, 1}};
    const glm::vec4 props[] = {
        {0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.4f, 0.8f, 0.5f, 1}};
    std::vector<Material> creamMaterials, propMaterials;
    for (const glm::vec4& c : creams)
        creamMaterials.push_back(device.createMaterial(MaterialData{.colour = c}));
    for (const glm::vec4& c : props)
        propMaterials.push_back(device.createMaterial(MaterialData{.colour = c}));

    RenderSettingsData settings;
    settings.sky = SkyMode::Gradient;
    settings.fog = {true, {0.85f, 0.92f, 1.0f, 1.0f}, 30.0f, 140.0f};
    const LightData light;
    const glm::vec2 screen(device.targetSize({}));

    float time = 0.0f;
    for (auto _ : state) {
        time += 1.0f / 60.0f;
        const float runnerZ = 5.0f + time;
        CameraData camera;
        camera.world =
            CameraData::lookAt(roadPoint(runnerZ) + glm::vec3(0, 9, -10), roadPoint(runnerZ + 12.0f));
        device.beginFrame(camera, light, settings);
        device.submit({roadMesh, roadMaterial});
        for (int i = 0; i < kNodes; ++i) {
            // The stack row runs ahead of the runner, swaying a little.
            const float z = runnerZ + 1.0f + i * 0.45f;
            const glm::vec3 base =
                roadPoint(z) + glm::vec3(0.3f * std::sin(time * 3.0f + i * 0.2f), 0.45f, 0.0f);
            const glm::mat4 coneWorld =
                glm::rotate(glm::translate(glm::mat4(1.0f), base), glm::pi<float>(), glm::vec3(0, 0, 1));
            device.submit({cone, wafer, coneWorld});
            device.submit({scoop, creamMaterials[i % 4],
                           glm::translate(glm::mat4(1.0f), base + glm::vec3(0, 0.55f, 0))});
        }
        for (int i = 0; i < kProps; ++i) {
            const float z = 4.0f + i * (kRoadLength / kProps);
            const float side = (i % 2 == 0) ? -4.5f : 4.5f;
            device.submit({prop, propMaterials[i % 4],
                           glm::translate(glm::mat4(1.0f), roadPoint(z) + glm::vec3(side, 0.75f, 0))});
        }
        device.submitOverlay({{0, screen.y - 120}, {screen.x, 120}, {0, 0, 0, 0.3f}});
        device.submitOverlay({{40, screen.y - 90}, {200, 60}, {1, 0.8f, 0.2f, 1}});
        device.submitText({&font, "Level 1", 48, {screen.x * 0.5f - 80, screen.y - 90}, {1, 1, 1, 1}});
        device.endFrame();
        window.swap();
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = device.stats().drawCalls;
    state.counters["items"] = device.stats().submittedDraws;
    state.counters["culled"] = device.stats().culledDraws;
    state.counters["low_detail"] = device.stats().lowDetailDraws;
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
