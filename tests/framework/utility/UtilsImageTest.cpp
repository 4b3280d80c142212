// Images read back from cameras and cut from sprites. The null device shows the refusals; the pixels
// themselves are read from GL in tests/platform/render/UtilsImagesGlTest.cpp (the GL suites' program).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "framework/utility/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/storage/PersistentData.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

using namespace platform;
using Morv::Utility::Utils;
using ::testing::ElementsAre;

namespace {

// A 4 x 4 texture whose pixel (x, y) holds red x, green y.
TextureData coordinates() {
    TextureData t;
    t.width = 4;
    t.height = 4;
    t.repeat = false;
    // Rows are appended top index first with x running fastest, so pixel (x, y) starts at byte (y
    // * 4 + x) * 4. Blue and alpha are constant; red and green alone tell where a copied pixel
    // came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t.rgba.insert(t.rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    return t;
}

// One rectangle to cut. uvRect holds two opposite corners as fractions of the texture: {0.25,
// 0.25, 0.75, 0.75} times 4 pixels gives corners 1 and 3, so a 2 x 2 block starting at (1, 1).
struct SpriteCase {
    const char* name;
    glm::vec4 uvRect;
    int x0, y0, width, height;  // expected pixel rectangle of the source
};

class TextureFromSprite : public ::testing::TestWithParam<SpriteCase> {};

// Cuts each case's sprite out of the 4 x 4 coordinate texture and reads the source position back
// from the colours, so a shifted or flipped copy fails as well as a wrong size.
TEST_P(TextureFromSprite, CopiesExactlyTheSpritesRectangle) {
    const SpriteCase& c = GetParam();
    Sprite sprite;
    sprite.uvRect = c.uvRect;
    const TextureData out = Utils::textureFromSprite(coordinates(), sprite);
    ASSERT_EQ(out.width, c.width);
    ASSERT_EQ(out.height, c.height);
    // Four bytes a pixel. The sizes are asserted, not just expected, because the loops below index
    // rgba by them.
    ASSERT_EQ(out.rgba.size(), static_cast<size_t>(c.width * c.height * 4));
    EXPECT_FALSE(out.repeat);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // For "FullWidthUpperHalf" the first output pixel must hold red 0 and green 2, the
            // place it had in the source.
            EXPECT_EQ(out.rgba[(y * c.width + x) * 4 + 0], c.x0 + x) << x << ", " << y;
            EXPECT_EQ(out.rgba[(y * c.width + x) * 4 + 1], c.y0 + y) << x << ", " << y;
        }
}

// Reversed corners are sorted first: u 0.75 to 0.25 gives x 1 to 3. Corners outside 0 to 1 are
// clipped: u 0.5 to 2 ends at x 4, v -1 to 0.25 gives the single row 0. "NoPixel" has no width,
// and its height is expected to be 0 too, although v spans two rows.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, TextureFromSprite,
    ::testing::Values(SpriteCase{"WholeTexture", {0, 0, 1, 1}, 0, 0, 4, 4},
                      // As wide as the texture but not as tall: only its rows, not the whole texture.
                      SpriteCase{"FullWidthUpperHalf", {0, 0.5f, 1, 1}, 0, 2, 4, 2},
                      SpriteCase{"Centre", {0.25f, 0.25f, 0.75f, 0.75f}, 1, 1, 2, 2},
                      SpriteCase{"ReversedCornersAreOrdered", {0.75f, 0.5f, 0.25f, 0}, 1, 0, 2, 2},
                      SpriteCase{"BeyondTheTextureIsClipped", {0.5f, -1, 2, 0.25f}, 2, 0, 2, 1},
                      SpriteCase{"NoPixel", {0.5f, 0.5f, 0.5f, 1}, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextureFromSpriteChecks, ATextureWhosePixelsDoNotMatchItsSizeIsAProgrammingError) {
    TextureData bad = coordinates();
    // Eight bytes are two pixels, while a 4 x 4 texture needs 64.
    bad.rgba.resize(8);
    EXPECT_THROW(Utils::textureFromSprite(bad, Sprite{}), std::logic_error);
}

class CameraImages : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        data = folder.file("utils_images");
        // The path is set through a static call, and the location of the temporary image is built
        // from it, so it must be in place before a test asks for that image.
        PersistentData::setPath(data);
        camera = &SceneObject::create("Shot").addComponent<Camera>();
    }
    void TearDown() override {
        // The static path would outlive the fixture and its folder, so it is replaced while the
        // folder member still exists.
        PersistentData::setPath("");
    }

    // A folder of this run's own: test programs of several builds may run at once.
    storage_test::TempDir folder;
    std::string data;
    Camera* camera = nullptr;
};

TEST_F(CameraImages, WithoutARunningDeviceNothingIsReadOrWritten) {
    LogCapture capture;
    // A refusal comes back as an empty texture or as false, not as an exception, and each call
    // logs its own name.
    EXPECT_EQ(Utils::getScreenshot(*camera).width, 0);
    EXPECT_FALSE(Utils::makeSquarePngFromOurVirtualThingy(*camera));
    EXPECT_THAT(capture.texts(), ElementsAre("[Utils::getScreenshot] No render device is running",
                                             "[Utils::makeSquarePngFromOurVirtualThingy] No render device is "
                                             "running"));
    EXPECT_FALSE(std::filesystem::exists(Utils::OurTempSquareImageLocation()));
}

TEST_F(CameraImages, ADeviceWithoutPixelsOrACameraThatDoesNotDrawWritesNothing) {
    NullRenderDevice device;
    // Declared after the device, so it is destroyed before the device it refers to.
    RenderSystem system(device);
    const RenderTexture own = device.createRenderTexture({8, 8});
    // The camera gets a target of its own first, so the test can tell whether the square image's
    // target was taken off again.
    camera->targetTexture = own;
    LogCapture capture;
    // This read and the one in the next call each log one refusal of the null device; the captured
    // texts below count on both.
    EXPECT_EQ(Utils::getScreenshot(*camera).rgba.size(), 0u);
    EXPECT_FALSE(Utils::makeSquarePngFromOurVirtualThingy(*camera));
    // The camera drew into the square once and has its own target back.
    EXPECT_EQ(camera->targetTexture, own);
    // The camera's own target is 8 x 8, so its aspect is 1.
    EXPECT_EQ(camera->aspect(), 1.0f);
    // A disabled camera is refused before any pixels are read: the third captured line comes from
    // the utility, not from the device.
    camera->setEnabled(false);
    EXPECT_FALSE(Utils::makeSquarePngFromOurVirtualThingy(*camera));
    EXPECT_THAT(
        capture.texts(),
        ElementsAre("[NullRenderDevice::readPixels] The null renderer draws no pixels",
                    "[NullRenderDevice::readPixels] The null renderer draws no pixels",
                    "[Utils::makeSquarePngFromOurVirtualThingy] Camera Shot is not active and enabled"));
    EXPECT_FALSE(std::filesystem::exists(Utils::OurTempSquareImageLocation()));
}

TEST_F(CameraImages, OurTempSquareImageLocationIsInThePersistentDataFolder) {
    EXPECT_EQ(Utils::OurTempSquareImageLocation(), data + "/p.png");
}

}  // namespace
