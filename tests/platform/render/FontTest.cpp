/*
 * Tests text measuring and rasterizing with the default font, then the behaviour of a font whose
 * file cannot be opened. The first group needs the font installed and is skipped otherwise; its
 * bounds are mostly loose. The missing-font test needs no file and checks that later calls return
 * empty results without logging again.
 */
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!font.loaded()) GTEST_SKIP() << "DejaVu Sans is not installed at " << FontDef::kDefaultPath;
    }
    Font font;
};

TEST_F(FontTest, MeasuresWidthsInPixels) {
    EXPECT_EQ(font.measure("", 32), 0);
    const int hello = font.measure("Hello", 32);
    EXPECT_GT(hello, 40);
    EXPECT_LT(hello, 120);
    EXPECT_GT(font.measure("WWWW", 32), font.measure("iiii", 32));
    EXPECT_GT(font.measure("Hello, world", 32), hello);
    // Twice the size gives about twice the width; 3 pixels are allowed for rounding.
    EXPECT_NEAR(font.measure("Hello", 64), 2 * hello, 3);
    EXPECT_NEAR(font.lineHeight(32), 38, 2);
}

TEST_F(FontTest, RasterizedTextIsAsWideAsItsMeasureAndWhite) {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(font.rasterize("Cone 42", 24, rgba, width, height));
    // The bitmap must match measure() and lineHeight() exactly, so that layout can rely on those
    // without rasterizing.
    EXPECT_EQ(width, font.measure("Cone 42", 24));
    EXPECT_EQ(height, font.lineHeight(24));
    ASSERT_EQ(rgba.size(), static_cast<size_t>(width) * height * 4);
    int covered = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The glyph shape is in alpha, leaving colour to be applied when the text is drawn.
        EXPECT_EQ(rgba[i], 255);
        covered += rgba[i + 3] > 128;
    }
    EXPECT_GT(covered, width);  // some glyph ink
    EXPECT_FALSE(font.rasterize("", 24, rgba, width, height));
    // The buffer still held the previous text, so a failed call must empty it.
    EXPECT_TRUE(rgba.empty());
}

TEST(FontMissingTest, LogsThePathAndTheSettingAndMeasuresNothing) {
    // Capture starts before the font is built, because the constructor logs the error.
    LogCapture log;
    Font missing(FontDef{"/nonexistent/fonts/Missing.ttf"});
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "[Font::Font] Cannot open font /nonexistent/fonts/Missing.ttf; set "
                                      "FontDef::path to a TrueType file"}}));
    EXPECT_EQ(missing.measure("Hello", 32), 0);
    EXPECT_EQ(missing.lineHeight(32), 0);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_FALSE(missing.rasterize("Hello", 32, rgba, width, height));
    // The failed calls above add nothing to the log.
    EXPECT_EQ(log.entries().size(), 1u);  // said once
}

}  // namespace
}  // namespace platform
