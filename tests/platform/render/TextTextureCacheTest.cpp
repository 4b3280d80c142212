/*
 * Exercises a cache that turns a text, a font and a pixel size into a texture, and reports that
 * texture's size through the last argument. The null device can tell whether a texture still
 * exists, so the tests see both reuse and release. Without the font they are skipped.
 */
#include "platform/render/TextTextureCache.h"

#include <gtest/gtest.h>

#include "platform/render/Font.h"
#include "platform/render/NullRenderDevice.h"

namespace platform {
namespace {

class TextTextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!font.loaded()) GTEST_SKIP() << "DejaVu Sans is not installed at " << FontDef::kDefaultPath;
    }
    Font font;
    NullRenderDevice device;
    TextTextureCache cache{10};
};

TEST_F(TextTextureCacheTest, ReusesATextureWhileTheTextIsDrawn) {
    glm::ivec2 size(0);
    const Texture first = cache.get(device, font, "Score 10", 32, size);
    ASSERT_TRUE(device.hasTexture(first));
    EXPECT_EQ(size, glm::ivec2(font.measure("Score 10", 32), font.lineHeight(32)));
    glm::ivec2 again(0);
    EXPECT_EQ(cache.get(device, font, "Score 10", 32, again), first);
    EXPECT_EQ(again, size);
    EXPECT_NE(cache.get(device, font, "Score 10", 48, again), first);  // other size, other texture
    EXPECT_NE(cache.get(device, font, "Score 11", 32, again), first);
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(TextTextureCacheTest, DropsTextsNotDrawnForKeepFrames) {
    glm::ivec2 size(0);
    const Texture kept = cache.get(device, font, "kept", 32, size);
    const Texture dropped = cache.get(device, font, "dropped", 32, size);
    // "kept" is asked for before each endFrame, while "dropped" goes 120 frames unasked, well past
    // the 10 given to the cache.
    for (int frame = 0; frame < 120; ++frame) {
        cache.get(device, font, "kept", 32, size);
        cache.endFrame(device);
    }
    EXPECT_TRUE(device.hasTexture(kept));
    EXPECT_FALSE(device.hasTexture(dropped));
    EXPECT_EQ(cache.size(), 1u);
    cache.clear(device);
    EXPECT_FALSE(device.hasTexture(kept));
}

TEST_F(TextTextureCacheTest, AnEmptyTextHasNoTexture) {
    // Starts at 5 so that the zero below must have been written by get.
    glm::ivec2 size(5);
    EXPECT_FALSE(cache.get(device, font, "", 32, size));
    EXPECT_EQ(size, glm::ivec2(0));
}

}  // namespace
}  // namespace platform
