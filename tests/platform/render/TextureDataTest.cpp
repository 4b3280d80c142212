/*
 * Checks generated disc, stripe and check pictures by their bytes, and the validation of a
 * texture's byte count. Pixels are four RGBA bytes stored row by row, and colours given as floats
 * from 0 to 1 come out as bytes from 0 to 255.
 */
#include "platform/render/TextureData.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace platform {
namespace {

uint8_t red(const TextureData& t, int x, int y) {
    // Offset of the pixel's first byte: in an 8 pixel wide texture, x 5 and y 3 give (3 * 8 + 5) *
    // 4 = 116.
    return t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
}

TEST(TextureDataTest, TheDiscIsOpaqueInsideClearOutsideAndSmoothAtItsEdge) {
    const TextureData disc = ProceduralTexture::disc(64);
    ASSERT_NO_THROW(disc.validate());
    EXPECT_FALSE(disc.repeat);
    auto alpha = [&](int x, int y) { return disc.rgba[(static_cast<size_t>(y) * 64 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(32, 32), 255);
    EXPECT_GE(alpha(0, 32), 250);  // the middle of each side touches the edge: straight edges join there
    EXPECT_EQ(alpha(0, 0), 0);     // the corners are clear
    EXPECT_EQ(alpha(63, 63), 0);
    int partial = 0;
    for (int x = 0; x < 64; ++x)
        if (alpha(x, 10) > 0 && alpha(x, 10) < 255) ++partial;
    EXPECT_GE(partial, 2);         // the edge is smoothed, on both sides of the row
    EXPECT_EQ(disc.rgba[0], 255);  // white, to take the image's colour
}

TEST(TextureDataTest, StripesAlternateAlongTheChosenAxis) {
    StripeTextureDef def;
    def.size = 8;
    def.stripes = 2;  // four bands of two pixels
    def.first = {1, 0, 0, 1};
    def.second = {0, 0, 1, 1};
    const TextureData across = ProceduralTexture::stripes(def);
    ASSERT_NO_THROW(across.validate());
    // Red is 1 in the first colour and 0 in the second, so this one channel tells the bands apart.
    const uint8_t expected[8] = {255, 255, 0, 0, 255, 255, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(red(across, 5, i), expected[i]) << "row " << i;
        EXPECT_EQ(red(across, i, 3), 0) << "column " << i;  // rows are uniform
    }
    def.vertical = true;
    const TextureData down = ProceduralTexture::stripes(def);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(red(down, i, 6), expected[i]) << "column " << i;
}

TEST(TextureDataTest, ChecksStartWithTheFirstColourAtTheBottomLeft) {
    CheckTextureDef def;
    def.size = 4;
    def.checks = 2;
    def.first = {1, 1, 1, 1};
    def.second = {0, 0, 0, 1};
    const TextureData t = ProceduralTexture::checks(def);
    // Cells are 4 / 2 = 2 pixels wide: (0,0) and (1,1) share the first cell, (2,0) and (0,2) lie
    // in its neighbours, and (3,3) is diagonal to it, back at the first colour.
    EXPECT_EQ(red(t, 0, 0), 255);
    EXPECT_EQ(red(t, 1, 1), 255);
    EXPECT_EQ(red(t, 2, 0), 0);
    EXPECT_EQ(red(t, 0, 2), 0);
    EXPECT_EQ(red(t, 3, 3), 255);
}

TEST(TextureDataTest, BadSizesAreProgrammingErrors) {
    EXPECT_THROW(ProceduralTexture::stripes({0}), std::logic_error);
    try {
        TextureData t;
        t.width = 2;
        t.height = 2;
        // 2 x 2 pixels of four bytes need 16, so this is one short.
        t.rgba.resize(15);
        t.validate();
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[TextureData::validate] 2 x 2 texture has 15 bytes");
    }
}

}  // namespace
}  // namespace platform
