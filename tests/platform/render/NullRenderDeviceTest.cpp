/*
 * Drives the null renderer through whole frames and checks the counters, log entries and
 * exceptions that result, which needs no GL context. The fixture creates two meshes and two
 * materials; a typical test opens a frame, submits items by handle, ends the frame and only then
 * reads stats(), which describes the last frame alone. Misuse, such as submitting outside a frame,
 * is expected to throw std::logic_error. A draw whose mesh or material has been destroyed is
 * expected to cost just a warning and that one draw.
 */
#include "platform/render/NullRenderDevice.h"

#include <functional>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Primitives.h"

namespace platform {
namespace {

// GoogleTest builds a new fixture for each test, so a test may destroy these resources without
// affecting the next one.
class NullRenderDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cone = device.createMesh(Primitives::cone());
        scoop = device.createMesh(Primitives::sphere());
        // This has to stay the first material made on the device:
        // MaterialsChangeInPlaceUntilDestroyed expects it to be reported as "Material 1".
        wafer = device.createMaterial({});
        glass = device.createMaterial(MaterialData{.colour = {1, 1, 1, 0.5f}, .transparent = true});
    }
    // Default-constructed, so its own target is 540 by 960, which a later test reads back through
    // targetSize.
    NullRenderDevice device;
    Mesh cone, scoop;
    Material wafer, glass;
};

TEST_F(NullRenderDeviceTest, CountsDrawsAndBatchesLikeTheGlDevice) {
    device.beginFrame({});
    for (int i = 0; i < 10; ++i) {
        device.submit({cone, wafer});
        device.submit({scoop, wafer});
        device.submit({scoop, glass});
    }
    device.submitOverlay({});
    device.endFrame();
    const RenderStats& stats = device.stats();
    EXPECT_EQ(stats.submittedDraws, 30);
    EXPECT_EQ(stats.skippedDraws, 0);
    // Batches go by the pair of mesh and material, not by submit order. The 30 interleaved draws
    // use three pairs: cone with wafer, scoop with wafer and scoop with glass.
    EXPECT_EQ(stats.batches, 3);
    EXPECT_EQ(stats.overlayItems, 1);
    EXPECT_EQ(stats.drawCalls, 0);
    EXPECT_EQ(device.frameCount(), 1);

    device.beginFrame({});
    device.endFrame();
    EXPECT_EQ(device.stats().submittedDraws, 0);  // per frame, not cumulative
}

glm::mat4 at(glm::vec3 position) {
    return glm::translate(glm::mat4(1.0f), position);
}

TEST_F(NullRenderDeviceTest, ItemsOutsideTheViewAreCulled) {
    // Default camera: at the origin looking along +z, 60 degrees high, square screen here.
    NullRenderDevice square({100, 100});
    const Mesh ball = square.createMesh(Primitives::sphere());  // radius 0.5
    const Material plain = square.createMaterial({});
    struct Case {
        const char* name;
        glm::vec3 position;
        bool culled;
    };
    // What counts is the distance to the slanted edge plane, not the distance along x. At x = 6.5
    // it is (6.5 - 5.77) * cos 30 = 0.63, more than the radius of 0.5, so nothing of the ball
    // shows. At x = 6.0 it is 0.20, so part of the ball is still in view.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, false},
        {"behind", {0, 0, -3}, true},
        {"beside the right edge", {6.5f, 0, 10}, true},  // the edge is at x = 5.77
        {"overlapping the right edge", {6.0f, 0, 10}, false},
        {"above the top edge", {0, 6.5f, 10}, true},
        {"beyond the far plane", {0, 0, 1001}, true},
        {"straddling the near plane", {0, 0, 0.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        square.beginFrame({});
        square.submit({ball, plain, at(c.position)});
        square.endFrame();
        // Culling comes on top of the submitted count: a culled draw is still a submitted one, but
        // it forms no batch.
        EXPECT_EQ(square.stats().submittedDraws, 1);
        EXPECT_EQ(square.stats().culledDraws, c.culled ? 1 : 0);
        EXPECT_EQ(square.stats().batches, c.culled ? 0 : 1);
    }
}

TEST_F(NullRenderDeviceTest, SmallLookingItemsUseTheLowerDetailMeshes) {
    // A unit-radius sphere covers 2 / (2 d tan 30) = 1.732 / d of the view height at depth d.
    const Mesh ball = device.createMesh(Primitives::sphere({1.0f}));
    const Mesh coarse = device.createMesh(Primitives::sphere({1.0f, 8, 6}));
    // The coarse mesh takes over below 0.2 of the view height, which by the formula above means
    // beyond a depth of 1.732 / 0.2 = 8.66.
    const LodLevel levels[] = {{coarse, 0.2f}};
    device.setLods(ball, levels);
    device.beginFrame({});
    device.submit({ball, wafer, at({0, 0, 5})});   // 0.35 of the view: full detail
    device.submit({ball, wafer, at({0, 0, 20})});  // 0.087: coarse
    device.submit({ball, wafer, at({0, 0, 40})});  // 0.043: coarse
    device.endFrame();
    EXPECT_EQ(device.stats().lowDetailDraws, 2);
    EXPECT_EQ(device.stats().batches, 2);  // the full and the coarse mesh

    device.destroyMesh(coarse);  // a destroyed level is passed over
    device.beginFrame({});
    device.submit({ball, wafer, at({0, 0, 40})});
    device.endFrame();
    // With its only level gone, the ball is drawn with its full mesh again, although it covers
    // just 0.043 of the view.
    EXPECT_EQ(device.stats().lowDetailDraws, 0);

    device.destroyMesh(ball);  // the slot's next mesh does not inherit the chain
    const Mesh next = device.createMesh(Primitives::sphere({1.0f}));
    // The slots of both the coarse mesh and the ball are free here. If the new mesh did not land
    // in the ball's slot, the next check would say nothing about inheriting a chain, so the test
    // stops instead of going on.
    ASSERT_EQ(next.index, ball.index);
    const LodLevel again[] = {{device.createMesh(Primitives::box()), 0.2f}};
    device.beginFrame({});
    device.submit({next, wafer, at({0, 0, 40})});
    device.endFrame();
    EXPECT_EQ(device.stats().lowDetailDraws, 0);
    // The same depth that gave no low-detail draw a moment ago gives one after this call, so a
    // reused slot accepts a chain of its own.
    device.setLods(next, again);
    device.beginFrame({});
    device.submit({next, wafer, at({0, 0, 40})});
    device.endFrame();
    EXPECT_EQ(device.stats().lowDetailDraws, 1);
}

TEST_F(NullRenderDeviceTest, LodLevelsMustShrinkAndBeFew) {
    const LodLevel rising[] = {{scoop, 0.1f}, {cone, 0.2f}};
    // The fractions fall as they should, which leaves the count of 4 as the only reason to refuse.
    const LodLevel many[] = {{scoop, 0.4f}, {scoop, 0.3f}, {scoop, 0.2f}, {scoop, 0.1f}};
    struct Case {
        std::span<const LodLevel> levels;
        const char* message;
    };
    for (const Case& c :
         {Case{rising, "[RenderDevice::setLods] Screen fractions must decrease from level to level"},
          Case{many, "[RenderDevice::setLods] At most 3 levels, got 4"}}) {
        try {
            device.setLods(cone, c.levels);
            // Reached only when setLods returns normally; without this line a missing check would
            // go unnoticed.
            ADD_FAILURE() << "no throw, expected " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(NullRenderDeviceTest, DrawsOfDestroyedResourcesAreLeftOutWithAWarning) {
    device.destroyMesh(cone);
    device.destroyMaterial(glass);
    EXPECT_FALSE(device.hasMesh(cone));
    EXPECT_EQ(device.material(glass), nullptr);
    // Capturing starts after the destroy calls, so the list below holds what the frame itself
    // logs. It is compared as a whole: one warning per lost draw, in submit order.
    LogCapture log;
    device.beginFrame({});
    device.submit({cone, wafer});
    device.submit({scoop, glass});
    device.submit({scoop, wafer});
    device.endFrame();
    // Draws that are left out count as skipped and not as submitted, unlike culled ones.
    EXPECT_EQ(device.stats().submittedDraws, 1);
    EXPECT_EQ(device.stats().skippedDraws, 2);
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Warning, "[RenderDevice::submit] Draw left out: its mesh no longer exists"},
                  {LogLevel::Warning, "[RenderDevice::submit] Draw left out: its material no longer exists"},
              }));
}

TEST_F(NullRenderDeviceTest, MaterialsChangeInPlaceUntilDestroyed) {
    MaterialData band;
    band.textureOffset = {0.0f, 0.25f};
    ASSERT_TRUE(device.setMaterial(wafer, band));
    // Read through the unchanged handle: setMaterial replaces the data behind it, so draws that
    // hold the handle need no update.
    EXPECT_EQ(device.material(wafer)->textureOffset, glm::vec2(0.0f, 0.25f));
    device.destroyMaterial(wafer);
    LogCapture log;
    EXPECT_FALSE(device.setMaterial(wafer, band));
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[RenderDevice::setMaterial] Material 1 no longer exists"}));
}

TEST_F(NullRenderDeviceTest, FrameCallsOutOfOrderAreProgrammingErrors) {
    struct Case {
        std::function<void(RenderDevice&)> call;
        const char* message;
    };
    const Case cases[] = {
        {[](RenderDevice& d) { d.submit({}); }, "[RenderDevice::submit] called outside beginFrame/endFrame"},
        {[](RenderDevice& d) { d.submitOverlay({}); },
         "[RenderDevice::submitOverlay] called outside beginFrame/endFrame"},
        {[](RenderDevice& d) { d.submitText({}); },
         "[RenderDevice::submitText] called outside beginFrame/endFrame"},
        {[](RenderDevice& d) { d.endFrame(); },
         "[RenderDevice::endFrame] called outside beginFrame/endFrame"},
        {[](RenderDevice& d) {
             d.beginFrame({});
             d.beginFrame({});
         },
         "[RenderDevice::beginFrame] called before endFrame of the last frame"},
    };
    for (const Case& c : cases) {
        // Each case needs its own device, because the last one leaves a frame open when its second
        // beginFrame throws.
        NullRenderDevice fresh;
        try {
            c.call(fresh);
            ADD_FAILURE() << "no throw, expected " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(NullRenderDeviceTest, TextsBecomeOverlayItemsOnlyWhenThereIsSomethingToDraw) {
    Font font;
    Font missing(FontDef{"/nonexistent/Missing.ttf"});
    device.beginFrame({});
    device.submitText({&font, "Level 3", 32, {10, 10}});
    device.submitText({&font, "", 32, {10, 10}});
    device.submitText({&missing, "Level 3", 32, {10, 10}});
    device.submitText({nullptr, "Level 3", 32, {10, 10}});
    device.endFrame();
    // Only the first text can produce an item; the others have an empty string, a font whose file
    // cannot be found, or no font. The default font may fail to load too, so the expected count
    // follows loaded().
    EXPECT_EQ(device.stats().overlayItems, font.loaded() ? 1 : 0);
}

TEST_F(NullRenderDeviceTest, ResourcesAreHandlesAndThereAreNoPixels) {
    const RenderTexture target = device.createRenderTexture({64, 32});
    EXPECT_EQ(device.targetSize(target), glm::ivec2(64, 32));
    // An empty handle stands for the device's own target. A destroyed handle does not fall back to
    // it but reports a size of zero.
    EXPECT_EQ(device.targetSize({}), glm::ivec2(540, 960));
    device.destroyRenderTexture(target);
    EXPECT_EQ(device.targetSize(target), glm::ivec2(0));
    EXPECT_THROW(device.createRenderTexture({0, 32}), std::logic_error);

    const Texture stripes = device.createTexture(ProceduralTexture::stripes());
    EXPECT_TRUE(device.hasTexture(stripes));
    device.destroyTexture(stripes);
    EXPECT_FALSE(device.hasTexture(stripes));

    MeshData broken = Primitives::box();
    // Leaves 23 uvs for 24 positions, which createMesh must refuse.
    broken.uvs.pop_back();
    EXPECT_THROW(device.createMesh(broken), std::logic_error);

    LogCapture log;
    PixelImage image;
    // Failure here is a false result and a log entry, not an exception, so a caller has to look at
    // the return value.
    EXPECT_FALSE(device.readPixels({}, image));
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[NullRenderDevice::readPixels] The null renderer draws no pixels"}));
}

}  // namespace
}  // namespace platform
