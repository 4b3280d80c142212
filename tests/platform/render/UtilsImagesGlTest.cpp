// The image helpers of Utils on a GL device: a camera's pixels read back, and the square PNG written.
// Here rather than next to the other Utils tests because GL suites run in the program without leak
// detection. Skipped, with the reason, where no GL context can be made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/utility/Utils.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/GlTestWindow.h"
#include "platform/storage/PersistentData.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

using namespace platform;
using Morv::Utility::Utils;

namespace {

class GlCameraImages : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        data = folder.file("utils_images_gl");
        PersistentData::setPath(data);
        camera = &SceneObject::create("Shot").addComponent<Camera>();
        gl = platform::testing::GlTestWindow::open(40, 20);
        if (!gl.device) GTEST_SKIP() << "no GL context can be created here: " << gl.error;
        sky = RenderSettings::settings();
        RenderSettings::setSkyColor({0.2f, 0.4f, 0.6f, 0.5f});
    }
    void TearDown() override {
        RenderSettings::settings() = sky;
        gl.close();
        PersistentData::setPath("");
    }

    // A folder of this run's own: test programs of several builds may run at once.
    storage_test::TempDir folder;
    std::string data;
    Camera* camera = nullptr;

    platform::testing::GlTestWindow gl;
    RenderSettingsData sky;
};

TEST_F(GlCameraImages, ScreenshotIsTheCamerasTargetAtFullSize) {
    RenderSystem system(*gl.device);
    camera->targetTexture = gl.device->createRenderTexture({24, 12});
    system.render();
    const TextureData shot = Utils::getScreenshot(*camera);
    ASSERT_EQ(shot.width, 24);
    ASSERT_EQ(shot.height, 12);
    ASSERT_EQ(shot.rgba.size(), 24u * 12u * 4u);
    for (size_t i = 0; i < shot.rgba.size(); i += 4) {
        ASSERT_NEAR(shot.rgba[i + 0], 51, 1);
        ASSERT_NEAR(shot.rgba[i + 1], 102, 1);
        ASSERT_NEAR(shot.rgba[i + 2], 153, 1);
    }
    gl.device->destroyRenderTexture(camera->targetTexture);
}

TEST_F(GlCameraImages, SquarePngIsA512SquareOfTheCamerasView) {
    RenderSystem system(*gl.device);
    ASSERT_TRUE(Utils::makeSquarePngFromOurVirtualThingy(*camera));
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_EQ(camera->aspect(), 1.0f);
    std::ifstream in(Utils::OurTempSquareImageLocation(), std::ios::binary);
    const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(png.size(), 26u);
    // The PNG signature, then the header chunk: width and height (big-endian), 8 bits, colour type.
    EXPECT_EQ(std::vector<unsigned char>(png.begin(), png.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    auto bigEndian = [&](size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 512);
    EXPECT_EQ(bigEndian(20), 512);
}

}  // namespace
