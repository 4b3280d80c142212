// Pixel checks of GlRenderDevice on a 64 x 64 off-screen window.
//
// The camera sits at the origin looking along +z (identity world matrix, 60 degree field of view), so a
// face at view depth d spans +-0.577 d world units across the image; the image centre is pixel (32, 32)
// with rows counted from the bottom.

#include "platform/render/GlRenderDevice.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Font.h"
#include "platform/render/GlTestWindow.h"
#include "platform/render/Primitives.h"
#include "platform/render/Screenshot.h"

namespace platform {
namespace {

using testing::GlSuite;
using testing::GlTestWindow;

constexpr glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

::testing::AssertionResult near(glm::u8vec4 pixel, int r, int g, int b, int tolerance = 2) {
    // Compares red, green and blue only; tests that care about alpha check it separately.
    if (std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
        std::abs(pixel.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << "), expected ("
           << r << ", " << g << ", " << b << ") +-" << tolerance;
}

// The scale applies first, around the mesh's own origin, so it does not move the box away from
// `position`.
glm::mat4 at(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

class GlRenderDeviceTest : public GlSuite<64, 64> {
  protected:
    void SetUp() override {
        GlSuite::SetUp();
        if (IsSkipped()) return;
        device_ = gl_->device.get();
        box_ = mesh(Primitives::box({{2, 2, 2}}));
        settings_.skyColour = kBlack;
        light_.direction = {0, 0, 1};  // straight into the faces that look at the camera
        light_.intensity = 0.5f;
        light_.ambient = glm::vec3(0.1f);
    }
    void TearDown() override {
        if (!device_) return;
        for (Mesh m : meshes_) device_->destroyMesh(m);
        for (Material m : materials_) device_->destroyMaterial(m);
        for (Texture t : textures_) device_->destroyTexture(t);
        for (RenderTexture t : targets_) device_->destroyRenderTexture(t);
    }

    // emplace_back returns the stored handle, so one expression both records it for TearDown and
    // returns a copy.
    Mesh mesh(const MeshData& data) { return meshes_.emplace_back(device_->createMesh(data)); }
    Material material(glm::vec4 colour, bool lit = false, bool transparent = false) {
        MaterialData data;
        data.colour = colour;
        data.lit = lit;
        data.transparent = transparent;
        return materials_.emplace_back(device_->createMaterial(data));
    }
    Material material(const MaterialData& data) {
        return materials_.emplace_back(device_->createMaterial(data));
    }
    Texture texture(const TextureData& data) { return textures_.emplace_back(device_->createTexture(data)); }

    // Renders one complete frame: `submit` runs between beginFrame and endFrame, then the camera's
    // own target is read back. Light and settings come from the members, so tests change those
    // before calling it.
    PixelImage draw(const std::function<void(RenderDevice&)>& submit, const CameraData& camera = {}) {
        device_->beginFrame(camera, light_, settings_);
        submit(*device_);
        device_->endFrame();
        PixelImage image;
        EXPECT_TRUE(device_->readPixels(camera.target, image));
        return image;
    }

    GlRenderDevice* device_ = nullptr;
    Mesh box_;
    LightData light_;
    RenderSettingsData settings_;
    std::vector<Mesh> meshes_;
    std::vector<Material> materials_;
    std::vector<Texture> textures_;
    std::vector<RenderTexture> targets_;
};

TEST_F(GlRenderDeviceTest, SkyColourFillsTheCorners) {
    // Times 255 this is 51, 102, 153: the colour arrives without any gamma conversion.
    settings_.skyColour = {0.2f, 0.4f, 0.6f, 1.0f};
    const PixelImage image = draw([](RenderDevice&) {});
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 64);
    for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(63, 0), glm::ivec2(0, 63), glm::ivec2(63, 63)})
        EXPECT_TRUE(near(image.at(corner.x, corner.y), 51, 102, 153, 1)) << corner.x << ", " << corner.y;
}

TEST_F(GlRenderDeviceTest, GradientSkyRunsFromBottomToTop) {
    settings_.sky = SkyMode::Gradient;
    settings_.skyBottom = {1, 0, 0, 1};
    settings_.skyTop = {0, 0, 1, 1};
    const Material green = material(kGreen);
    const Material glass = material({1, 1, 1, 0.5f}, false, true);
    const PixelImage image = draw([&](RenderDevice& d) {
        d.submit({box_, green, at({0, 0, 5})});
        d.submit({box_, glass, at({-3, 0, 5})});
    });
    // The colour is taken at the pixel's centre. Row 0 is at 0.5 / 64 = 0.008 of the height, which
    // leaves 253 red and 2 blue.
    EXPECT_TRUE(near(image.at(10, 0), 253, 0, 2, 3));
    EXPECT_TRUE(near(image.at(10, 63), 2, 0, 253, 3));
    // Row 32 is at 32.5 / 64 = 0.508, just past the middle, so blue slightly exceeds red. Column
    // 50 is right of the green box, which ends near column 46.
    EXPECT_TRUE(near(image.at(50, 32), 125, 0, 130, 4));
    EXPECT_TRUE(near(image.at(32, 32), 0, 255, 0));        // the sky stays behind opaque items
    // Half white over the sky's (125, 0, 130) gives about (190, 128, 193). The pixel looks through
    // the glass box's side face, and the expected value allows for one layer, not for its back
    // face too.
    EXPECT_TRUE(near(image.at(6, 32), 190, 128, 193, 4));  // and under transparent ones
}

TEST_F(GlRenderDeviceTest, LitRedBoxInTheCentre) {
    const Material lit = material(kRed, true);
    const Material unlit = material(kRed, false);
    const PixelImage shaded = draw([&](RenderDevice& d) { d.submit({box_, lit, at({0, 0, 5})}); });
    // Lambert: 1 x (ambient 0.1 + 0.5 x cos 0) = 0.6. A culled front face would show the back, lit 0.1.
    EXPECT_TRUE(near(shaded.at(32, 32), 153, 0, 0));
    EXPECT_TRUE(near(shaded.at(1, 1), 0, 0, 0));
    // An unlit material ignores the light and shows its full colour.
    const PixelImage flat = draw([&](RenderDevice& d) { d.submit({box_, unlit, at({0, 0, 5})}); });
    EXPECT_TRUE(near(flat.at(32, 32), 255, 0, 0));

    // Mirrored and non-uniformly scaled, the box still shows its lit front face.
    for (glm::vec3 scale :
         {glm::vec3(-1, 1, 1), glm::vec3(1, -1, 1), glm::vec3(2, 0.5f, 1), glm::vec3(-1, -1, -1)}) {
        // An odd number of negative axes reverses the winding, which would cull the front faces
        // unless the device makes up for it. The unequal scale checks that normals still point at
        // the camera.
        const PixelImage image = draw([&](RenderDevice& d) { d.submit({box_, lit, at({0, 0, 5}, scale)}); });
        EXPECT_TRUE(near(image.at(32, 32), 153, 0, 0)) << scale.x << ", " << scale.y << ", " << scale.z;
    }

    // A face turned away from the light gets the ambient term only.
    light_.direction = {0, 0, -1};
    const PixelImage dark = draw([&](RenderDevice& d) { d.submit({box_, lit, at({0, 0, 5})}); });
    // 0.1 x 255 = 25.5, rounded to 26.
    EXPECT_TRUE(near(dark.at(32, 32), 26, 0, 0));
}

TEST_F(GlRenderDeviceTest, FogFadesFarBoxesToTheFogColour) {
    struct Case {
        bool enabled;
        float z;  // box centre; its front face is 1 nearer
        int red;
    };
    // The visible share is (end - depth) / (end - start), for instance (20 - 4) / 20 = 0.8 and 0.8
    // x 255 = 204. The depth is that of the front face, not of the box centre.
    const Case cases[] = {
        {false, 5, 255},
        {true, 5, 204},  // depth 4 of 0..20: 80 % visible
        {true, 15, 77},  // depth 14: 30 % visible
        {true, 25, 0},   // beyond the end
    };
    const Material red = material(kRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // The sky is blue and the fog black, so in the last case a black pixel is the fogged box
        // and not a gap showing the sky.
        settings_.skyColour = kBlue;
        settings_.fog = {c.enabled, kBlack, 0.0f, 20.0f};
        const PixelImage image = draw([&](RenderDevice& d) { d.submit({box_, red, at({0, 0, c.z})}); });
        EXPECT_TRUE(near(image.at(32, 32), c.red, 0, 0));
    }
}

TEST_F(GlRenderDeviceTest, TransparentItemsBlendBackToFrontAfterOpaqueOnes) {
    const Mesh pane = mesh(Primitives::box({{2, 2, 0.1f}}));
    const Mesh wall = mesh(Primitives::box({{20, 20, 0.2f}}));
    const Material blue = material(kBlue);
    const Material red = material({1, 0, 0, 0.5f}, false, true);
    const Material green = material({0, 1, 0, 0.5f}, false, true);
    // Submitted nearest first: the device must still draw the wall, then green, then red.
    const PixelImage one = draw([&](RenderDevice& d) {
        d.submit({pane, red, at({0, 0, 5})});
        d.submit({wall, blue, at({0, 0, 10})});
    });
    // Half red over full blue. If the pane were drawn first and wrote depth, the wall behind it
    // would be missing.
    EXPECT_TRUE(near(one.at(32, 32), 128, 0, 128));
    const PixelImage two = draw([&](RenderDevice& d) {
        d.submit({pane, red, at({0, 0, 5})});
        d.submit({pane, green, at({0, 0, 7})});
        d.submit({wall, blue, at({0, 0, 10})});
    });
    // Green over blue gives (0, 128, 128), and red over that gives (128, 64, 64). The opposite
    // order would end at (64, 128, 64).
    EXPECT_TRUE(near(two.at(32, 32), 128, 64, 64));
    EXPECT_EQ(two.at(32, 32).a, 255);  // the target stays opaque
}

TEST_F(GlRenderDeviceTest, InstancedBatchesDrawTheSameImageAsSingleDraws) {
    // A blend-shape box (stretched to 1.6 wide at weight 100) in a 3 x 3 grid with a different weight each.
    MeshData stretchy = Primitives::box({{0.8f, 0.8f, 0.8f}});
    stretchy.morphPositions = stretchy.positions;
    for (glm::vec3& p : stretchy.morphPositions) p.x *= 2.0f;
    stretchy.morphNormals = stretchy.normals;
    const Mesh shape = mesh(stretchy);
    std::vector<DrawItem> items;
    for (int i = 0; i < 9; ++i)
        items.push_back({shape, {}, at({(i % 3 - 1) * 1.8f, (i / 3 - 1) * 1.8f, 8.0f}), i * 12.5f});

    const Material shared = material(kRed, true);
    const PixelImage instanced = draw([&](RenderDevice& d) {
        for (DrawItem item : items) d.submit({item.mesh, shared, item.world, item.blendWeight});
    });
    EXPECT_EQ(device_->stats().batches, 1);
    EXPECT_EQ(device_->stats().drawCalls, 1);
    // Every instance's triangles count: 9 boxes of 12.
    EXPECT_EQ(device_->stats().triangles, 9 * static_cast<long>(stretchy.indices.size() / 3));

    // One call per item: each has a mesh and a material of its own.
    std::vector<Mesh> ownMeshes;
    std::vector<Material> own;
    for (size_t i = 0; i < items.size(); ++i) {
        ownMeshes.push_back(mesh(stretchy));
        own.push_back(material(kRed, true));
    }
    const PixelImage single = draw([&](RenderDevice& d) {
        for (size_t i = 0; i < items.size(); ++i)
            d.submit({ownMeshes[i], own[i], items[i].world, items[i].blendWeight});
    });
    EXPECT_EQ(device_->stats().batches, 9);
    EXPECT_EQ(device_->stats().drawCalls, 9);
    EXPECT_EQ(device_->stats().triangles, 9 * static_cast<long>(stretchy.indices.size() / 3));

    ASSERT_EQ(instanced.rgba.size(), single.rgba.size());
    EXPECT_EQ(std::memcmp(instanced.rgba.data(), single.rgba.data(), single.rgba.size()), 0);
    int covered = 0;
    for (size_t i = 0; i < single.rgba.size(); i += 4) covered += single.rgba[i] > 100;
    EXPECT_GT(covered, 400);  // the boxes are there
}

// Nine boxes of one mesh in nine looks of three draw states (plain, striped and shiny; lit), differing in
// colour, texture offset and scale, and highlight: one call per draw state, and the same image, shadows
// included, as one call per box. The shadow pass draws the mesh once.
TEST_F(GlRenderDeviceTest, MaterialsThatDifferOnlyInWhatEachInstanceCarriesShareADrawCall) {
    const Texture stripes = texture(ProceduralTexture::stripes({16, 2}));
    std::vector<MaterialData> looks;
    for (int i = 0; i < 9; ++i) {
        MaterialData look;
        look.colour = {0.3f + 0.08f * i, 1.0f - 0.1f * i, 0.4f + 0.05f * (i % 4), 1.0f};
        if (i % 3 == 1) {
            look.texture = stripes;
            look.textureOffset = {0.0f, 0.1f * i};
            look.textureScale = {1.0f, 1.0f + i};
        } else if (i % 3 == 2) {
            look.specular = 0.1f * i;
            look.shininess = 8.0f + 4.0f * i;
        }
        looks.push_back(look);
    }
    const Mesh floor = mesh(Primitives::box({{20, 0.2f, 20}}));
    const Material grey = material({0.8f, 0.8f, 0.8f, 1}, true);
    light_.direction = {0.4f, -1, 0.6f};
    light_.intensity = 0.8f;
    CameraData camera;
    camera.world = CameraData::lookAt({0, 12, -6}, {0, 0, 0});
    auto boxAt = [](int i) { return at({(i % 3 - 1) * 2.0f, 0.5f, (i / 3 - 1) * 2.0f}, glm::vec3(0.4f)); };

    std::vector<Material> shared;
    for (const MaterialData& look : looks) shared.push_back(material(look));
    const PixelImage merged = draw(
        [&](RenderDevice& d) {
            d.submit({floor, grey, at({0, -0.1f, 0})});
            for (int i = 0; i < 9; ++i) d.submit({box_, shared[i], boxAt(i)});
        },
        camera);
    EXPECT_EQ(device_->stats().batches, 10);
    EXPECT_EQ(device_->stats().drawCalls, 1 + 3);    // the floor, and the boxes in three draw states
    EXPECT_EQ(device_->stats().shadowDrawCalls, 2);  // the floor and the boxes

    std::vector<Mesh> ownMeshes;
    std::vector<Material> own;
    for (const MaterialData& look : looks) {
        ownMeshes.push_back(mesh(Primitives::box({{2, 2, 2}})));
        own.push_back(material(look));
    }
    const PixelImage single = draw(
        [&](RenderDevice& d) {
            d.submit({floor, grey, at({0, -0.1f, 0})});
            for (int i = 0; i < 9; ++i) d.submit({ownMeshes[i], own[i], boxAt(i)});
        },
        camera);
    EXPECT_EQ(device_->stats().drawCalls, 1 + 9);
    EXPECT_EQ(device_->stats().shadowDrawCalls, 1 + 9);

    ASSERT_EQ(merged.rgba.size(), single.rgba.size());
    EXPECT_EQ(std::memcmp(merged.rgba.data(), single.rgba.data(), single.rgba.size()), 0);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < merged.rgba.size(); i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, &merged.rgba[i], 4);
        colours.insert(pixel);
    }
    EXPECT_GT(colours.size(), 20u);  // nine looks, lit, striped and shaded, over the floor
}

TEST_F(GlRenderDeviceTest, BlendWeightMovesTheSurfaceToTheSecondShape) {
    MeshData wide = Primitives::box({{2, 2, 2}});
    wide.morphPositions = wide.positions;
    for (glm::vec3& p : wide.morphPositions) p.x *= 3.0f;  // half-width 1 -> 3
    wide.morphNormals = wide.normals;
    const Mesh shape = mesh(wide);
    const Material red = material(kRed);
    struct Case {
        float weight;
        bool at52, at62;  // columns reached by half-widths 1.5 and 2.8 at depth 4
    };
    // Weight 50 gives half-width 1 + 0.5 x 2 = 2, which ends near column 32 + 32 x 2 / 2.31 = 60:
    // past 52 but short of 62. Weight 100 gives 3, beyond the image edge. Weight 250 must cover
    // the same columns as 100.
    for (const Case& c :
         {Case{0, false, false}, Case{50, true, false}, Case{100, true, true}, Case{250, true, true}}) {
        SCOPED_TRACE(c.weight);
        const PixelImage image = draw([&](RenderDevice& d) {
            d.submit({shape, red, at({0, 0, 5}), c.weight});
        });
        EXPECT_TRUE(near(image.at(40, 32), 255, 0, 0));
        EXPECT_TRUE(near(image.at(52, 32), c.at52 ? 255 : 0, 0, 0));
        EXPECT_TRUE(near(image.at(62, 32), c.at62 ? 255 : 0, 0, 0));
    }
}

TEST_F(GlRenderDeviceTest, PlusXIsOnTheRightOfTheScreen) {
    struct Case {
        const char* name;
        CameraData camera;
        bool redOnRight;
    };
    CameraData alongZ, backwards, orthographic;
    // From z = 20 looking back, the boxes at z = 10 are as far away as from the origin, so the
    // same columns can be checked with the colours swapped.
    backwards.world = CameraData::lookAt({0, 0, 20}, {0, 0, 0});
    orthographic.orthographic = true;
    orthographic.orthographicSize = 5.0f;
    const Case cases[] = {
        {"looking along +z", alongZ, true},
        {"looking along -z", backwards, false},
        {"orthographic along +z", orthographic, true},
    };
    const Material red = material(kRed), green = material(kGreen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelImage image = draw(
            [&](RenderDevice& d) {
                d.submit({box_, red, at({2, 0, 10})});
                d.submit({box_, green, at({-2, 0, 10})});
            },
            c.camera);
        // In perspective the red box's centre, x = 2 on a face at depth 9, lands at 32 + 32 x 2 /
        // 5.2 = 44. With orthographic size 5 it lands at 44.8, so one column suits both.
        EXPECT_TRUE(near(image.at(44, 32), c.redOnRight ? 255 : 0, c.redOnRight ? 0 : 255, 0));
        EXPECT_TRUE(near(image.at(20, 32), c.redOnRight ? 0 : 255, c.redOnRight ? 255 : 0, 0));
    }
}

TEST_F(GlRenderDeviceTest, TextureOffsetScrollsAStripedTexture) {
    StripeTextureDef stripes;
    stripes.size = 8;
    stripes.stripes = 1;
    stripes.vertical = true;  // u < 0.5 red, u >= 0.5 blue
    stripes.first = kRed;
    stripes.second = kBlue;
    TextureData data = ProceduralTexture::stripes(stripes);
    // Without smoothing the border between the stripes stays sharp, so the sampled pixels hold
    // pure red or blue.
    data.smooth = false;
    MaterialData band;
    band.lit = false;
    band.texture = texture(data);
    const Material conveyor = material(band);
    struct Case {
        float offset;
        bool leftRed;
    };
    // Half a texture swaps the stripes and a whole one brings them back. -0.5 must look like 0.5,
    // so coordinates have to wrap below zero too.
    for (const Case& c : {Case{0.0f, true}, Case{0.5f, false}, Case{1.0f, true}, Case{-0.5f, false}}) {
        SCOPED_TRACE(c.offset);
        band.textureOffset = {c.offset, 0.0f};
        // Changes the material behind the existing handle, so the offset can scroll without
        // creating a new material for each frame.
        ASSERT_TRUE(device_->setMaterial(conveyor, band));
        const PixelImage image = draw([&](RenderDevice& d) { d.submit({box_, conveyor, at({0, 0, 5})}); });
        // The box face spans columns 18..46; its left quarter is u = 0.25, its right quarter u = 0.75.
        EXPECT_TRUE(near(image.at(25, 32), c.leftRed ? 255 : 0, 0, c.leftRed ? 0 : 255));
        EXPECT_TRUE(near(image.at(39, 32), c.leftRed ? 0 : 255, 0, c.leftRed ? 255 : 0));
    }
}

TEST_F(GlRenderDeviceTest, OverlayQuadsCoverTheSceneInSubmissionOrder) {
    const Material red = material(kRed);
    const PixelImage image = draw([&](RenderDevice& d) {
        d.submit({box_, red, at({0, 0, 5})});
        // Position and size are in pixels from the bottom left. Green covers columns 24 to 39 and
        // blue 32 to 47, so they overlap at column 36, where the later one must win.
        d.submitOverlay({{24, 24}, {16, 16}, kGreen});
        d.submitOverlay({{32, 24}, {16, 16}, kBlue});
        d.submitOverlay({{0, 0}, {8, 8}, {1, 1, 1, 0.5f}});
    });
    EXPECT_TRUE(near(image.at(28, 30), 0, 255, 0));    // green over the box
    EXPECT_TRUE(near(image.at(36, 30), 0, 0, 255));    // blue, submitted later, over green
    EXPECT_TRUE(near(image.at(32, 20), 255, 0, 0));    // box below the quads
    EXPECT_TRUE(near(image.at(2, 2), 128, 128, 128));  // half white over black sky, at the bottom
    EXPECT_TRUE(near(image.at(2, 61), 0, 0, 0));       // the top stays sky
    EXPECT_EQ(device_->stats().overlayItems, 3);
    EXPECT_EQ(device_->stats().drawCalls, 2);  // the box; three untextured quads in one call
    // 12 triangles for the box and two for each of the three quads.
    EXPECT_EQ(device_->stats().triangles, 12 + 3 * 2);
}

TEST_F(GlRenderDeviceTest, TextIsDrawnInsideItsMeasuredBox) {
    Font font;
    if (!font.loaded()) GTEST_SKIP() << "DejaVu Sans is not installed at " << FontDef::kDefaultPath;
    const glm::ivec2 origin(6, 10);
    // Position and measured size define the box that the drawn glyphs have to stay within.
    const int width = font.measure("Hi!", 24), height = font.lineHeight(24);
    const PixelImage image = draw([&](RenderDevice& d) { d.submitText({&font, "Hi!", 24, origin, kGreen}); });
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The threshold of 64 leaves out the faintest antialiased edge pixels.
            const bool lit = image.at(x, y).g > 64;
            const bool inBox =
                x >= origin.x && x < origin.x + width && y >= origin.y && y < origin.y + height;
            (inBox ? inside : outside) += lit;
            // Green text on a black sky has no red anywhere, inside the box or out.
            EXPECT_EQ(image.at(x, y).r, 0);
        }
    }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(GlRenderDeviceTest, RenderTextureIsDrawnAndReadBackOnItsOwn) {
    // Neither square nor the window's size, so mixed-up width and height or a viewport left at 64
    // x 64 would show.
    const RenderTexture target = targets_.emplace_back(device_->createRenderTexture({16, 8}));
    ASSERT_TRUE(target);
    EXPECT_EQ(device_->targetSize(target), glm::ivec2(16, 8));
    CameraData offscreen;
    offscreen.target = target;
    settings_.skyColour = kGreen;
    // Nothing is submitted, so the sky alone must fill the target.
    const PixelImage green = draw([](RenderDevice&) {}, offscreen);
    ASSERT_EQ(green.width, 16);
    ASSERT_EQ(green.height, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_TRUE(near(green.at(x, y), 0, 255, 0, 0)) << x << ", " << y;

    // Its colour textures a box on the screen.
    MaterialData screen;
    screen.lit = false;
    // This texture belongs to the render target: it is not added to `textures_`, and it goes away
    // with the target below.
    screen.texture = device_->colourTexture(target);
    const Material textured = material(screen);
    settings_.skyColour = kBlack;
    const PixelImage image = draw([&](RenderDevice& d) { d.submit({box_, textured, at({0, 0, 5})}); });
    EXPECT_TRUE(near(image.at(32, 32), 0, 255, 0));
    EXPECT_TRUE(near(image.at(2, 2), 0, 0, 0));

    // The handle also stays in `targets_`, so TearDown passes it to the device a second time;
    // destroying a stale handle has to remain harmless.
    device_->destroyRenderTexture(target);
    EXPECT_EQ(device_->targetSize(target), glm::ivec2(0));
    EXPECT_FALSE(device_->hasTexture(screen.texture));
}

TEST_F(GlRenderDeviceTest, ScreenshotSavesTheScreenAsPng) {
    const Material red = material(kRed);
    draw([&](RenderDevice& d) { d.submit({box_, red, at({0, 0, 5})}); });
    // The process id keeps test runs that share the temp directory from overwriting each other's
    // file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gelatower_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Screenshot::save(*device_, path.string()));
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file stores, which the index arithmetic below depends
    // on.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    // Pixel (32, 32) starts at byte (32 x 64 + 32) x 4, four bytes per pixel and 64 pixels per
    // row.
    EXPECT_TRUE(near(
        glm::u8vec4(png[(32 * 64 + 32) * 4], png[(32 * 64 + 32) * 4 + 1], png[(32 * 64 + 32) * 4 + 2], 255),
        255, 0, 0));
    EXPECT_TRUE(near(glm::u8vec4(png[0], png[1], png[2], png[3]), 0, 0, 0));
    // near() ignores alpha, so the opaque background needs its own check.
    EXPECT_EQ(png[3], 255);
    stbi_image_free(png);
    std::filesystem::remove(path);
}

TEST_F(GlRenderDeviceTest, BrokenShaderSourceIsAProgrammingError) {
    try {
        // The vertex shader is valid and the fragment shader uses an undeclared name, so the error
        // must name the fragment stage.
        ShaderProgram broken(gl_->window->api(), "broken", "void main() { gl_Position = vec4(0.0); }",
                             "out vec4 c; void main() { c = undefined; }");
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error& error) {
        // rfind with position 0 is a starts-with test. The text after the prefix is left open
        // because compiler messages differ between drivers.
        EXPECT_EQ(std::string(error.what()).rfind("[ShaderProgram::ShaderProgram] broken fragment: ", 0), 0u)
            << error.what();
    }
}

// Seen from straight above, a lit floor with a box held over it; the light falls slanting (along +x and
// down), so the box's shadow lies beside it on the floor, 2 units off its centre, and the floor is
// sampled there and as far the other side.
TEST_F(GlRenderDeviceTest, AtHighQualityABoxCastsItsShadowOnTheFloorAndAtLowNone) {
    const Material grey = material({0.8f, 0.8f, 0.8f, 1}, true);
    MaterialData unshadedData;
    unshadedData.colour = {0.8f, 0.8f, 0.8f, 1};
    unshadedData.receiveShadows = false;
    const Material unshaded = material(unshadedData);
    const Mesh floor = mesh(Primitives::box({{20, 0.2f, 20}}));
    light_.direction = {1, -1, 0};
    light_.intensity = 0.8f;
    CameraData camera;
    camera.world = CameraData::lookAt({0, 10, 0}, {0, 0, 0}, {0, 0, 1});
    auto floorAt = [&](RenderQuality quality, bool withBox, Material floorMaterial) {
        device_->setQuality(quality);
        const PixelImage image = draw(
            [&](RenderDevice& d) {
                d.submit({floor, floorMaterial, at({0, -0.1f, 0})});
                if (withBox) d.submit({box_, grey, at({0, 2, 0}, glm::vec3(0.5f))});
            },
            camera);
        // World x = +-2 on the floor, 10 below the camera: 2 / (10 tan 30) of the half width off centre.
        return std::pair<int, int>{image.at(32 - 11, 32).r, image.at(32 + 11, 32).r};
    };
    const auto [bareLeft, bareRight] = floorAt(RenderQuality::High, false, grey);
    EXPECT_NEAR(bareLeft, bareRight, 2);  // an even floor without a caster
    EXPECT_GT(device_->stats().shadowDrawCalls, 0);
    const auto [left, right] = floorAt(RenderQuality::High, true, grey);
    // One side is as lit as the bare floor, the other has lost the light's diffuse share.
    EXPECT_NEAR(std::max(left, right), bareLeft, 2);
    EXPECT_LT(std::min(left, right), bareLeft * 0.6);
    EXPECT_EQ(device_->stats().shadowDrawCalls, 2);  // floor and box (the open-sided test casts nothing else)
    // A floor that takes no shadows stays evenly lit under the box, which still casts.
    const auto [unshadedLeft, unshadedRight] = floorAt(RenderQuality::High, true, unshaded);
    EXPECT_NEAR(unshadedLeft, unshadedRight, 2);
    EXPECT_NEAR(unshadedLeft, bareLeft, 2);
    EXPECT_EQ(device_->stats().shadowDrawCalls, 2);
    const auto [lowLeft, lowRight] = floorAt(RenderQuality::Low, true, grey);
    EXPECT_NEAR(lowLeft, lowRight, 2);
    EXPECT_NEAR(lowLeft, bareLeft, 2);
    EXPECT_EQ(device_->stats().shadowDrawCalls, 0);
    device_->setQuality(RenderQuality::High);
}

TEST_F(GlRenderDeviceTest, ShinyMaterialsShowTheLightsHighlight) {
    MaterialData matt;
    matt.colour = {0.3f, 0.3f, 0.3f, 1};
    MaterialData shiny = matt;
    shiny.specular = 1.0f;
    shiny.shininess = 8.0f;
    const Material mattMaterial = material(matt), shinyMaterial = material(shiny);
    // The light travels away from the camera into the face: the halfway vector is the face's normal.
    const PixelImage dull = draw([&](RenderDevice& d) { d.submit({box_, mattMaterial, at({0, 0, 5})}); });
    const PixelImage bright = draw([&](RenderDevice& d) { d.submit({box_, shinyMaterial, at({0, 0, 5})}); });
    EXPECT_TRUE(near(dull.at(32, 32), 46, 46, 46, 3));  // 0.3 x (0.1 + 0.5)
    EXPECT_GT(bright.at(32, 32).r, dull.at(32, 32).r + 80);
}

TEST_F(GlRenderDeviceTest, MipmappedTexturesTurnAFinePatternGreyFarAway) {
    // One-pixel checks repeated 16 times across a box face that covers the view: every screen pixel spans
    // many texels. With mipmaps they average to grey; without, each pixel picks a black or white texel.
    CheckTextureDef fine{64, 64, glm::vec4(1.0f), kBlack};
    TextureData plain = ProceduralTexture::checks(fine);
    TextureData mipmapped = plain;
    mipmapped.mipmaps = true;
    auto row = [&](const TextureData& data) {
        MaterialData m;
        m.texture = texture(data);
        m.lit = false;
        m.textureScale = {16, 16};
        const Material mat = material(m);
        const PixelImage image = draw([&](RenderDevice& d) { d.submit({box_, mat, at({0, 0, 2})}); });
        std::vector<int> values;
        for (int x = 4; x < 60; ++x) values.push_back(image.at(x, 32).r);
        return values;
    };
    for (int value : row(mipmapped)) EXPECT_NEAR(value, 128, 40);
    const std::vector<int> aliased = row(plain);
    EXPECT_TRUE(std::any_of(aliased.begin(), aliased.end(), [](int v) { return v < 60 || v > 196; }));
}

// Outside the fixture because it needs its own context: ES 3.0 instead of the suite's default, in
// a 32 x 32 window. It draws one box and checks the centre and a corner, enough to show that the
// shaders compile and run there.
TEST(GlRenderDeviceEsTest, OpenGlEs30ContextDrawsWithTheSameShaders) {
    GlTestWindow es = GlTestWindow::open(32, 32, GraphicsApi::Gles30);
    if (!es.device) GTEST_SKIP() << "no OpenGL ES 3.0 context can be created here: " << es.error;
    RenderDevice& device = *es.device;
    const Mesh box = device.createMesh(Primitives::box({{2, 2, 2}}));
    const Material red = device.createMaterial(MaterialData{.colour = kRed, .lit = false});
    RenderSettingsData settings;
    settings.skyColour = kBlue;
    // The default camera and light are enough here, since the material is unlit and the default
    // view looks along +z.
    device.beginFrame({}, {}, settings);
    device.submit({box, red, at({0, 0, 5})});
    device.endFrame();
    PixelImage image;
    ASSERT_TRUE(device.readPixels({}, image));
    EXPECT_TRUE(near(image.at(16, 16), 255, 0, 0));
    EXPECT_TRUE(near(image.at(1, 1), 0, 0, 255));
    es.close();
}

// Every shader variant the game draws with (lit, shadowed, shiny, textured with mipmaps, blended, fogged,
// the shadow pass and the sky by height) compiles and draws on OpenGL ES 3.0, as the phones and the
// browser run it.
TEST(GlRenderDeviceEsTest, ShadowsHighlightsAndMipmapsDrawOnOpenGlEs30) {
    GlTestWindow es = GlTestWindow::open(32, 32, GraphicsApi::Gles30);
    if (!es.device) GTEST_SKIP() << "no OpenGL ES 3.0 context can be created here: " << es.error;
    RenderDevice& device = *es.device;
    const Mesh box = device.createMesh(Primitives::box({{2, 2, 2}}));
    TextureData checks = ProceduralTexture::checks();
    checks.mipmaps = true;
    const Texture pattern = device.createTexture(checks);
    const Material shiny =
        device.createMaterial(MaterialData{.colour = kRed, .texture = pattern, .specular = 1.0f});
    const Material glass = device.createMaterial(MaterialData{.colour = {0, 0, 1, 0.5f}, .transparent = true});
    RenderSettingsData settings;
    settings.sky = SkyMode::Gradient;
    settings.gradientByHeight = true;
    settings.fog.enabled = true;
    LightData light;
    light.direction = {0.3f, -0.3f, 1};
    device.beginFrame({}, light, settings);
    device.submit({box, shiny, at({0, 0, 5})});
    device.submit({box, shiny, at({0, 0, 9}, glm::vec3(3))});
    device.submit({box, glass, at({2, 0, 4})});
    device.endFrame();
    EXPECT_GT(device.stats().shadowDrawCalls, 0);
    PixelImage image;
    ASSERT_TRUE(device.readPixels({}, image));
    EXPECT_GT(image.at(16, 16).r, 100);
    EXPECT_GT(image.at(16, 16).r, image.at(16, 16).g + 40);  // red, whitened by the highlight
    es.close();
}

}  // namespace
}  // namespace platform
