/*
 * Writes small images with PngWriter and checks the row order by decoding the file again with
 * stb_image, whose implementation is compiled into this source. The other tests separate two kinds
 * of failure: a path that cannot be written gives false and an error in the log, while a buffer of
 * the wrong size throws std::logic_error.
 */
#include "platform/render/PngWriter.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace platform {
namespace {

// The process id in the name keeps test programs that run at the same time from overwriting each
// other's files.
std::filesystem::path tempFile(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("gelatower_png_" + std::to_string(::getpid()) + "_" + name);
}

TEST(PngWriterTest, WritesTheTopGlRowFirst) {
    // Three rows in GL order: red at the bottom, green, blue at the top.
    const int width = 2, height = 3;
    const uint8_t rows[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    std::vector<uint8_t> pixels(width * height * 4);
    // Each row holds width * 4 = 8 bytes, so byte 13 belongs to row 13 / 8 = 1 and channel 13 % 4
    // = 1, the green of the middle row.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rows[i / (width * 4)][i % 4];

    const std::filesystem::path path = tempFile("rows.png");
    ASSERT_TRUE(PngWriter::write(path.string(), width, height, pixels));
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels, so the indexing below holds whatever the file
    // stores. The alpha of 128 in the blue row shows that transparency survives.
    unsigned char* decoded = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(decoded[(y * width + x) * 4 + c], rows[height - 1 - y][c]) << "png row " << y;
    stbi_image_free(decoded);
    std::filesystem::remove(path);
}

TEST(PngWriterTest, UnwritablePathLogsAndFails) {
    LogCapture log;
    // Four bytes are right for a 1 x 1 image, so only the path can fail.
    const std::vector<uint8_t> pixel(4, 255);
    EXPECT_FALSE(PngWriter::write("/nonexistent/dir/shot.png", 1, 1, pixel));
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Error, "[PngWriter::write] Cannot write /nonexistent/dir/shot.png"}}));
}

TEST(PngWriterTest, WrongPixelCountIsAProgrammingError) {
    const std::vector<uint8_t> pixels(10, 0);
    try {
        PngWriter::write(tempFile("bad.png").string(), 2, 2, pixels);
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[PngWriter::write] 2 x 2 image needs 16 bytes, got 10");
    }
}

}  // namespace
}  // namespace platform
