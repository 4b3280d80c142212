/*
 * Checks how a pixel rectangle on a square texture becomes a sprite, and what is said when the
 * rectangle or the texture size makes no sense. The same wording is first read straight from the
 * asset and then from content validation, which puts the file and field path in front of it.
 */
#include "platform/ui/SpriteAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/ContentCheck.h"
#include "platform/ui/Image.h"
#include "platform/validation/ContentValidator.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::SpriteAsset;

TEST(SpriteAsset, TheRectangleGivesThePixelSizeTheTextureCoordinatesAndTheAspectRatio) {
    SpriteAsset sprite;
    sprite.textureSize = 128;
    sprite.rect = {32, 0, 64, 32};
    EXPECT_FLOAT_EQ(sprite.aspectRatio(), 2.0f);
    EXPECT_EQ(sprite.problem(), std::nullopt);
    const platform::Sprite& made = sprite.sprite();
    EXPECT_EQ(made.pixelSize, glm::vec2(64, 32));
    // Left, bottom or top, right and far edge as fractions of the texture: 32/128, 0/128, (32 +
    // 64)/128 and 32/128.
    EXPECT_EQ(made.uvRect, glm::vec4(0.25f, 0.0f, 0.75f, 0.25f));
    EXPECT_FALSE(made.texture);  // no render device here
}

TEST(SpriteAsset, ProblemsNameTheFieldAndAnEmptyRectangleHasNoAspectRatio) {
    struct Case {
        int textureSize;
        glm::vec4 rect;
        const char* problem;
    };
    // The third rectangle fails on its far edge, 16 + 64 = 80. The last one is reported for its
    // texture size alone.
    const Case cases[] = {
        {64, {0, 0, 0, 64}, "rect: a rectangle with a width and a height above 0 (aspect ratio 0)"},
        {64, {0, 0, 64, 0}, "rect: a rectangle with a width and a height above 0 (aspect ratio 0)"},
        {64, {16, 0, 64, 64}, "rect: a rectangle inside the 64 x 64 pixel texture"},
        {0, {0, 0, 1, 1}, "textureSize: a texture size of at least 1 pixel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        SpriteAsset sprite;
        sprite.textureSize = c.textureSize;
        sprite.rect = c.rect;
        EXPECT_EQ(sprite.problem(), c.problem);
        // A bad asset gives a default sprite, not a half-filled one.
        EXPECT_EQ(sprite.sprite(), platform::Sprite{});
    }
    SpriteAsset flat;
    flat.rect = {0, 0, 64, 0};
    EXPECT_FLOAT_EQ(flat.aspectRatio(), 0.0f);
}

TEST(SpriteAsset, ValidationReportsTheFileAndField) {
    storage_test::TempDir folder;
    folder.put("data/ui/Flat.json", R"({"type": "SpriteAsset", "fields": {"rect": [0, 0, 64, 0]}})");
    folder.put("data/ui/Dot.json", R"({"type": "SpriteAsset", "fields": {"pattern": "Disc"}})");
    // Dot.json sets no rectangle and must pass on the defaults.
    EXPECT_EQ(
        platform::validateContent(folder.path()),
        (std::vector<std::string>{"data/ui/Flat.json: /fields/rect: a rectangle with a width and a height "
                                  "above 0 (aspect ratio 0)"}));
}

}  // namespace
