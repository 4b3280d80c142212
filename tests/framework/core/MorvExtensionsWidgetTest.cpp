// The widget helpers of MorvExtensions: alpha, scale and world coordinates of UI objects, and sprites
// over textures made on the running render device.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/MorvExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace platform;
using Morv::MorvExtensions;

namespace {

class MorvExtensionsWidgets : public testing_support::EngineTest {};

TEST_F(MorvExtensionsWidgets, SetAlphaKeepsTheColourOfImagesAndTexts) {
    RectTransform& rect = RectTransform::create("Widget");
    Image& image = rect.sceneObject().addComponent<Image>();
    Text& text = RectTransform::create("Label").sceneObject().addComponent<Text>();
    image.setColor({0.1f, 0.2f, 0.3f, 1.0f});
    text.setColor({0.4f, 0.5f, 0.6f, 0.7f});
    // setAlpha takes an image or a text and replaces the fourth colour component alone; the exact
    // comparisons below rely on the other three being kept as they were.
    MorvExtensions::setAlpha(image, 0.25f);
    MorvExtensions::setAlpha(text, 1.0f);
    EXPECT_EQ(image.color(), glm::vec4(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_EQ(text.color(), glm::vec4(0.4f, 0.5f, 0.6f, 1.0f));
}

TEST_F(MorvExtensionsWidgets, CoordinatesAreWorldOnesAndReturnTheirPreviousValue) {
    RectTransform& parent = RectTransform::create("Panel");
    parent.transform().setPosition({10.0f, 20.0f, 30.0f});
    parent.transform().setLocalScale(glm::vec3(2.0f));
    RectTransform& rect = RectTransform::create("Widget", &parent.transform());
    rect.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    // Each setter returns the world coordinate held before the call. Parent position plus parent
    // scale times local position gives 10 + 2 * 1 = 12, 20 + 2 * 2 = 24 and 30 + 2 * 3 = 36, so
    // changing one axis must leave the others alone.
    EXPECT_EQ(MorvExtensions::setX(rect, -5.0f), 12.0f);
    EXPECT_EQ(MorvExtensions::setY(rect, 7.0f), 24.0f);
    EXPECT_EQ(MorvExtensions::setZ(rect, 0.0f), 36.0f);
    EXPECT_EQ(rect.transform().position(), glm::vec3(-5.0f, 7.0f, 0.0f));
    // setScale writes the local scale: the parent's factor of 2 is not divided out, and the
    // position set above stays.
    MorvExtensions::setScale(rect, 3.0f);
    EXPECT_EQ(rect.transform().localScale(), glm::vec3(3.0f));
    EXPECT_EQ(rect.transform().position(), glm::vec3(-5.0f, 7.0f, 0.0f));
}

TEST_F(MorvExtensionsWidgets, ConvertToSpriteCoversTheWholeTextureOnTheRunningDevice) {
    const TextureData checks = ProceduralTexture::checks({.size = 16, .checks = 2});
    LogCapture capture;
    // This call has to come before the device and the RenderSystem exist, as it covers the path
    // that logs and returns an empty Sprite.
    EXPECT_EQ(MorvExtensions::convertToSprite(checks), Sprite{});
    EXPECT_THAT(capture.texts(),
                testing::ElementsAre("[MorvExtensions::convertToSprite] No render device is running"));
    NullRenderDevice device;
    // The system is built on the device, so it is declared second and destroyed first.
    RenderSystem system(device);
    const Sprite sprite = MorvExtensions::convertToSprite(checks);
    EXPECT_TRUE(device.hasTexture(sprite.texture));
    // In uv units the whole texture runs from 0 to 1; pixelSize follows the size of 16 asked for
    // above.
    EXPECT_EQ(sprite.uvRect, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(sprite.pixelSize, glm::vec2(16.0f, 16.0f));
}

}  // namespace
