/*
 * Checks how a CanvasScaler turns the screen size into a scale factor, and how the canvas derives
 * its size and coordinates from that factor. The tests change the screen, the match value or the
 * enabled state and read the results straight away, with no frame in between. The expected numbers
 * rest on a reference of 1080 x 1920.
 */
#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "UITest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

using CanvasScalerTest = UITest;

// The width and height ratios are blended as logarithms, weighted by the match. For 2160 x 960
// they are 2 and 0.5, with logarithms to base 2 of 1 and -1, so a match of 0.5 gives 0 and a scale
// of 1. A linear blend would give 1.25.
TEST_F(CanvasScalerTest, BlendsTheWidthAndHeightRatiosLogarithmically) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f},           // the desktop window: half the reference on both sides
        {1080, 1920, 0.3f, 1.0f},         // the reference itself
        {1080, 960, 0.0f, 1.0f},          // width only
        {1080, 960, 1.0f, 0.5f},          // height only
        {1080, 960, 0.5f, 0.70710678f},   // geometric mean of 1 and 0.5
        {2160, 960, 0.5f, 1.0f},          // x2 and x0.5 balance out
        {720, 1280, 0.25f, 2.0f / 3.0f},  // same aspect as the reference: any match
        {1440, 2560, 0.75f, 4.0f / 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::setSize(c.width, c.height);
        Canvas& canvas = makeCanvas("Canvas", 0, true);
        CanvasScaler& scaler = *canvas.getComponent<CanvasScaler>();
        scaler.setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        // The canvas size is the screen size divided by the scale: 540 x 960 at 0.5 is 1080 x 1920
        // units. The wider tolerance allows for the division, which magnifies small errors in the
        // scale.
        EXPECT_NEAR(canvas.size().x, c.width / c.scale, 1e-2f);
        EXPECT_NEAR(canvas.size().y, c.height / c.scale, 1e-2f);
    }
}

TEST_F(CanvasScalerTest, ACanvasWithoutAnEnabledScalerIsInPixels) {
    Canvas& canvas = makeCanvas("Canvas", 0, true);
    // 540 / 1080 and 960 / 1920 are both 0.5, so this holds for any match value.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    canvas.getComponent<CanvasScaler>()->setEnabled(false);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_EQ(canvas.size(), glm::vec2(540, 960));
    // At scale 1 a screen point and its canvas point are the same numbers.
    EXPECT_EQ(canvas.screenToCanvas({270, 480}), glm::vec2(270, 480));
}

// The two setters treat bad input differently: a match outside 0 to 1 is moved to the nearer end,
// while a reference side below 1 throws.
TEST_F(CanvasScalerTest, ClampsTheMatchAndRefusesAnEmptyReference) {
    CanvasScaler& scaler = *makeCanvas("Canvas", 0, true).getComponent<CanvasScaler>();
    scaler.setMatchWidthOrHeight(3.0f);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
    scaler.setMatchWidthOrHeight(-1.0f);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0.0f);
    try {
        scaler.setReferenceResolution({0.0f, 1920.0f});
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "[CanvasScaler::setReferenceResolution] Reference resolution 0.000000 x 1920.000000 must be at "
            "least 1 x 1");
    }
    // The refused call leaves the earlier reference in place, including the height, which was
    // acceptable by itself.
    EXPECT_EQ(scaler.referenceResolution(), glm::vec2(1080, 1920));
}

}  // namespace
}  // namespace platform
