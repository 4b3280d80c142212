/*
 * Evaluates each easing curve at its ends, at a quarter and at half way, and compares the results
 * with formulas worked out in double precision. Loops run over the enum's values from 0 up to
 * kEaseCount, so the values must stay contiguous. The last test ties the names used in content to
 * those toString gives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/animation/Ease.h"

using namespace platform;

namespace {

// Curves that overshoot in between, such as the back and elastic ones, must still meet both ends,
// or an animation would jump when it starts or finishes.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(evaluate(e, 0.0f), 0.0f, 1e-6f) << toString(e);
        EXPECT_NEAR(evaluate(e, 1.0f), 1.0f, 1e-6f) << toString(e);
    }
}

TEST(Ease, HalfwayValuesMatchTheStandardFormulas) {
    const double pi = std::numbers::pi;
    const double c1 = 1.70158, c2 = c1 * 1.525;
    // The quarter point is what separates the InOut curves, which all pass through 0.5 at half
    // way. OutBounce shows the choice of segment: 0.25 is below 1 / 2.75, so the first parabola
    // gives 7.5625 * 0.0625 = 0.473, while 0.5 falls in the second and gives 0.766.
    struct Case {
        Ease ease;
        double at25, at50;
    } cases[] = {
        {Ease::Linear, 0.25, 0.5},
        {Ease::InSine, 1 - std::cos(0.25 * pi / 2), 1 - std::cos(pi / 4)},
        {Ease::OutSine, std::sin(0.25 * pi / 2), std::sin(pi / 4)},
        {Ease::InOutSine, -(std::cos(pi * 0.25) - 1) / 2, 0.5},
        {Ease::InQuad, 0.0625, 0.25},
        {Ease::OutQuad, 1 - 0.75 * 0.75, 0.75},
        {Ease::InOutQuad, 0.125, 0.5},
        {Ease::InCubic, 0.015625, 0.125},
        {Ease::OutCubic, 1 - std::pow(0.75, 3), 0.875},
        {Ease::InOutCubic, 4 * std::pow(0.25, 3), 0.5},
        {Ease::InQuart, std::pow(0.25, 4), 0.0625},
        {Ease::OutQuart, 1 - std::pow(0.75, 4), 0.9375},
        {Ease::InOutQuart, 8 * std::pow(0.25, 4), 0.5},
        {Ease::InQuint, std::pow(0.25, 5), 0.03125},
        {Ease::OutQuint, 1 - std::pow(0.75, 5), 0.96875},
        {Ease::InOutQuint, 16 * std::pow(0.25, 5), 0.5},
        {Ease::InExpo, std::pow(2, 10 * 0.25 - 10), std::pow(2, -5)},
        {Ease::OutExpo, 1 - std::pow(2, -2.5), 1 - std::pow(2, -5)},
        {Ease::InOutExpo, std::pow(2, 20 * 0.25 - 10) / 2, 0.5},
        {Ease::InCirc, 1 - std::sqrt(1 - 0.0625), 1 - std::sqrt(0.75)},
        {Ease::OutCirc, std::sqrt(1 - 0.5625), std::sqrt(0.75)},
        {Ease::InOutCirc, (1 - std::sqrt(1 - 4 * 0.0625)) / 2, 0.5},
        {Ease::InElastic, -std::pow(2, 10 * 0.25 - 10) * std::sin((2.5 - 10.75) * 2 * pi / 3),
         -std::pow(2, -5) * std::sin((5 - 10.75) * 2 * pi / 3)},
        {Ease::OutElastic, std::pow(2, -2.5) * std::sin((2.5 - 0.75) * 2 * pi / 3) + 1,
         std::pow(2, -5) * std::sin((5 - 0.75) * 2 * pi / 3) + 1},
        {Ease::InOutElastic,
         -(std::pow(2, 20 * 0.25 - 10) * std::sin((20 * 0.25 - 11.125) * 2 * pi / 4.5)) / 2, 0.5},
        {Ease::InBack, (c1 + 1) * std::pow(0.25, 3) - c1 * 0.0625, (c1 + 1) * 0.125 - c1 * 0.25},
        {Ease::OutBack, 1 + (c1 + 1) * std::pow(-0.75, 3) + c1 * 0.5625, 1 + (c1 + 1) * -0.125 + c1 * 0.25},
        {Ease::InOutBack, (0.25 * ((c2 + 1) * 0.5 - c2)) / 2, 0.5},
        {Ease::InBounce, 1 - (7.5625 * std::pow(0.75 - 2.25 / 2.75, 2) + 0.9375),
         1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
        {Ease::OutBounce, 7.5625 * 0.0625, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {Ease::InOutBounce, (1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)) / 2, 0.5},
    };
    // An ease added to the enum without a row in the table fails here instead of going untested.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kEaseCount));
    for (const Case& c : cases) {
        EXPECT_NEAR(evaluate(c.ease, 0.25f), c.at25, 1e-5) << toString(c.ease);
        EXPECT_NEAR(evaluate(c.ease, 0.5f), c.at50, 1e-5) << toString(c.ease);
    }
}

// Content writes an ease by its name, the one toString gives.
TEST(Ease, ContentNamesEveryEaseByItsName) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(enumName(ease), toString(ease));
    }
    // Literal spellings, because the loop above would also pass if both functions agreed on a
    // changed name.
    EXPECT_EQ(enumName(Ease::OutBack), "OutBack");
    EXPECT_EQ(enumName(Ease::InOutBounce), "InOutBounce");
}

}  // namespace
