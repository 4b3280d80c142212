/*
 * Checks how Text measures a line, picks a best-fit size and places the line in its rectangle.
 * Widths are compared with what the font itself measures, so no glyph sizes are written down here.
 * Tests that need real glyphs use a fixture that skips when the default font is absent, while the
 * missing-font test runs on the plain UITest fixture.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

#include "UITest.h"
#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/ui/UIFont.h"

namespace platform {
namespace {

class TextTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        // Skipping in SetUp keeps the test body from running, so the canvas pointer is not used
        // while it is still null.
        if (!UIFont::defaultFont().loaded())
            GTEST_SKIP() << "DejaVu Sans is not installed at " << FontDef::kDefaultPath;
        canvas = &makeCanvas("Canvas");  // scale factor 1: canvas units are pixels
    }
    Text& makeText(std::string_view s, UIRect r = {0, 0, 400, 100}) {
        Text& text = makeWidget<Text>("Text", canvas->transform(), r);
        text.setText(s);
        return text;
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheTextAndTheSize) {
    Text& text = makeText("");
    // Empty text measures exactly 0, with no padding added.
    EXPECT_EQ(text.preferredWidth(), 0.0f);
    text.setText("Level 1");
    const float short1 = text.preferredWidth();
    EXPECT_GT(short1, 0.0f);
    text.setText("Level 12");
    EXPECT_GT(text.preferredWidth(), short1);
    // The default font size is 32, which the later tests rely on too.
    EXPECT_EQ(text.preferredWidth(), UIFont::defaultFont().measure("Level 12", 32));
    text.setFontSize(64);
    EXPECT_NEAR(text.preferredWidth(), 2 * UIFont::defaultFont().measure("Level 12", 32), 3.0f);
}

TEST_F(TextTest, PreferredWidthIsInCanvasUnitsWhateverTheScaleFactor) {
    Text& text = makeText("Level 12");
    const float atScale1 = text.preferredWidth();
    canvas->sceneObject().addComponent<CanvasScaler>();  // 540 / 1080: scale factor 0.5
    // The line is drawn at half the pixel size now, but its width in canvas units must not change,
    // or a layout built on it would depend on the screen.
    EXPECT_EQ(text.preferredWidth(), atScale1);
}

// Each limit is checked from both sides: the chosen size fits, and one size more does not. Testing
// the fit alone would also pass for a size that is too small.
TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    const Font& font = UIFont::defaultFont();
    Text& text = makeText("Next level", {0, 0, 200, 100});
    text.setBestFit(true);
    text.setBestFitRange(10, 80);
    const int size = text.resolvedFontSize();
    EXPECT_LE(font.measure("Next level", size), 200);
    EXPECT_GT(font.measure("Next level", size + 1), 200);  // width is the limit here
    // With best fit on, the preferred width follows the resolved size and not the size set on the
    // text.
    EXPECT_EQ(text.preferredWidth(), font.measure("Next level", size));

    // At 2000 units wide the text has room to spare, so the line height takes over as the limit.
    text.rectTransform()->setSizeDelta({2000, 30});  // now the height limits it
    const int tall = text.resolvedFontSize();
    EXPECT_LE(font.lineHeight(tall), 30);
    EXPECT_GT(font.lineHeight(tall + 1), 30);

    text.rectTransform()->setSizeDelta({2000, 1000});  // room for more than the maximum
    EXPECT_EQ(text.resolvedFontSize(), 80);
    text.rectTransform()->setSizeDelta({5, 5});  // nothing fits: the minimum
    EXPECT_EQ(text.resolvedFontSize(), 10);
    text.setBestFit(false);
    // Best fit leaves the set font size untouched, so turning it off brings back 32.
    EXPECT_EQ(text.resolvedFontSize(), 32);
}

// The expected position is the bottom-left corner of the line in pixels, with y upwards. Upper
// left therefore starts one line height below the top edge at 200, and lower right starts one text
// width to the left of 250.
TEST_F(TextTest, ALineIsPlacedByItsAlignmentInPixels) {
    const Font& font = UIFont::defaultFont();
    canvas->sceneObject().addComponent<CanvasScaler>();  // scale factor 0.5
    Text& text = makeText("Go", {100, 200, 400, 200});   // pixels (50, 100) to (250, 200)
    text.setFontSize(40);
    // Measured at 20 pixels, the font size of 40 units times the scale factor of 0.5.
    const int w = font.measure("Go", 20), h = font.lineHeight(20);
    struct Case {
        TextAnchor anchor;
        float x, y;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 50, 200.0f - h},
        {TextAnchor::MiddleCenter, 150 - w * 0.5f, 150 - h * 0.5f},
        {TextAnchor::LowerRight, 250.0f - w, 100},
    };
    for (const Case& c : cases) {
        text.setAlignment(c.anchor);
        std::vector<UIDrawItem> out;
        UIDrawItem item;
        item.rect = text.rectTransform()->screenRect();
        // Called directly with the canvas's scale factor, so the result can be read without
        // drawing a frame.
        text.appendDrawItems(out, item, 0.5f, 1.0f);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, UIDrawItem::Kind::Text);
        EXPECT_EQ(out[0].text.size, 20);
        EXPECT_EQ(out[0].text.text, "Go");
        EXPECT_EQ(out[0].text.font, &font);
        // Half a pixel of slack leaves room for a position rounded to whole pixels.
        EXPECT_NEAR(out[0].text.position.x, c.x, 0.51f);
        EXPECT_NEAR(out[0].text.position.y, c.y, 0.51f);
    }
}

// Runs without the default font installed, too.
using TextMissingFontTest = UITest;

TEST_F(TextMissingFontTest, AMissingFontIsReportedOnceAndMeasuresNothing) {
    LogCapture log;
    Text& text = makeWidget<Text>("Text", makeCanvas("Canvas").transform(), {0, 0, 400, 100});
    text.setText("Level 12");
    text.setFont(std::make_shared<Font>(FontDef{"/nonexistent/fonts/Ui.ttf"}));
    EXPECT_EQ(text.preferredWidth(), 0.0f);
    text.setBestFit(true);
    // The largest size in the range wins, so this is also the default upper limit of best fit.
    EXPECT_EQ(text.resolvedFontSize(), 40);  // every size "fits" a text that measures nothing
    std::vector<UIDrawItem> out;
    text.appendDrawItems(out, UIDrawItem{}, 1.0f, 1.0f);
    // With no usable font no item is added at all, not even an empty one.
    EXPECT_TRUE(out.empty());
    // The whole log is compared after several measurements, so a message repeated on each use
    // would fail here.
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "[Font::Font] Cannot open font /nonexistent/fonts/Ui.ttf; set "
                                      "FontDef::path to a TrueType file"}}));
    text.setFont(nullptr);  // back to the default font
    // Best fit is still on, and 40 fits the 400 x 100 rectangle. If the default font is missing as
    // well, both sides measure 0 and the check still holds.
    EXPECT_EQ(text.preferredWidth(), UIFont::defaultFont().measure("Level 12", 40));
}

}  // namespace
}  // namespace platform
