#include "framework/utility/MathExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace {

using Morv::Math::MathExtension;

void expectNear(const glm::vec3& got, const glm::vec3& expected) {
    EXPECT_LT(glm::distance(got, expected), 1e-5f)
        << "(" << got.x << ", " << got.y << ", " << got.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(MathExtensionTest, ClosestPointOnLineIsMeasuredInTheHorizontalPlaneAtTheMeanHeight) {
    const glm::vec3 p1(0, 0, 0);
    const glm::vec3 p2(10, 2, 0);
    const glm::vec3 pos(4, 9, 3);
    expectNear(MathExtension::closestPointOnLine(pos, p1, p2), {4, 1, 0});
    // The height difference to the mean height counts in the distance.
    EXPECT_NEAR(MathExtension::distanceToLine(pos, p1, p2), std::sqrt(64.0f + 9.0f), 1e-5f);

    // The line is infinite: points beyond either end project onto its extension.
    expectNear(MathExtension::closestPointOnLine({-6, 0, 5}, {0, 0, 0}, {2, 0, 2}), {-0.5f, 0, -0.5f});
}

TEST(MathExtensionTest, ClosestPointOnLineWithoutHorizontalExtentIsTheFirstPointAtTheMeanHeight) {
    expectNear(MathExtension::closestPointOnLine({5, 7, 5}, {1, 0, 2}, {1, 4, 2}), {1, 2, 2});
    expectNear(MathExtension::closestPointOnLine({5, 7, 5}, {1, 3, 2}, {1, 3, 2}), {1, 3, 2});
    EXPECT_NEAR(MathExtension::distanceToLine({5, 7, 5}, {1, 3, 2}, {1, 3, 2}), std::sqrt(16.0f + 16 + 9),
                1e-5f);
}

TEST(MathExtensionTest, ProjectPointLineStaysOnTheSegment) {
    const glm::vec3 start(1, 1, 1);
    const glm::vec3 end(1, 1, 11);
    const struct {
        glm::vec3 point;
        glm::vec3 expected;
    } cases[] = {
        {{4, 5, 6}, {1, 1, 6}},  // foot inside the segment
        {{0, 0, 20}, end},       // beyond the end
        {{3, -2, -7}, start},    // before the start
        {{1, 1, 11}, end},       // on the end itself
    };
    for (const auto& c : cases) expectNear(MathExtension::projectPointLine(c.point, start, end), c.expected);

    EXPECT_EQ(MathExtension::projectPointLine({9, 9, 9}, start, start), start);
}

TEST(MathExtensionTest, DistanceToLinePartMeasuresToTheNearestPointOfTheSegment) {
    const glm::vec3 start(0, 0, 0);
    const glm::vec3 end(10, 0, 0);
    EXPECT_NEAR(MathExtension::distanceToLinePart({5, 3, 0}, start, end), 3.0f, 1e-5f);
    EXPECT_NEAR(MathExtension::distanceToLinePart({13, 4, 0}, start, end), 5.0f, 1e-5f);
    EXPECT_NEAR(MathExtension::distanceToLinePart({-3, 0, 4}, start, end), 5.0f, 1e-5f);
    EXPECT_NEAR(MathExtension::distanceToLinePart({2, 2, 2}, start, start), std::sqrt(12.0f), 1e-5f);
}

// The critically damped spring toward a fixed target, in closed form: with c0 = x0 - target and
// omega = 2 / smoothTime, x(t) = target + (c0 + (v0 + omega c0) t) e^(-omega t).
struct Spring {
    float position;
    float velocity;
};
Spring closedFormSpring(float x0, float v0, float target, float smoothTime, float t) {
    const float omega = 2.0f / smoothTime;
    const float c0 = x0 - target;
    const float b = v0 + omega * c0;
    const float e = std::exp(-omega * t);
    return {target + (c0 + b * t) * e, (v0 - omega * b * t) * e};
}

TEST(MathExtensionTest, SmoothDampFollowsTheClosedFormOfTheCriticallyDampedSpring) {
    struct Case {
        float x0, v0, target, smoothTime, dt;
    };
    // Starting still, starting with speed toward and away from the target, at frame and fixed-step sizes.
    const Case cases[] = {
        {0.0f, 0.0f, 10.0f, 0.3f, 1.0f / 60.0f},
        {5.0f, -4.0f, -2.0f, 0.5f, 0.02f},
        {0.0f, -3.0f, 1.0f, 0.25f, 1.0f / 60.0f},
    };
    for (const Case& c : cases) {
        float x = c.x0;
        float v = c.v0;
        const float unlimited = std::numeric_limits<float>::infinity();
        for (int step = 1; step <= 60; ++step) {
            x = MathExtension::smoothDamp(x, c.target, v, c.smoothTime, unlimited, c.dt);
            const Spring expected = closedFormSpring(c.x0, c.v0, c.target, c.smoothTime, step * c.dt);
            const float scale = std::abs(c.x0 - c.target) + std::abs(c.v0) * c.smoothTime;
            ASSERT_NEAR(x, expected.position, 0.003f * scale) << "x0 " << c.x0 << " step " << step;
            ASSERT_NEAR(v, expected.velocity, 0.01f * scale / c.smoothTime)
                << "x0 " << c.x0 << " step " << step;
        }
    }
}

TEST(MathExtensionTest, SmoothDampCapsTheSpeedOfTheApproach) {
    float x = 0.0f;
    float v = 0.0f;
    float fastest = 0.0f;
    for (int step = 0; step < 600; ++step) {
        x = MathExtension::smoothDamp(x, 100.0f, v, 0.2f, 5.0f, 1.0f / 60.0f);
        fastest = std::max(fastest, v);
    }
    // Far from the target the follower settles just under the cap (the step lags a continuous spring by a
    // few per cent at 60 frames a second) and never goes faster.
    EXPECT_NEAR(v, 5.0f, 0.25f);
    EXPECT_LE(fastest, 5.0f);
    EXPECT_NEAR(x, 48.0f, 1.5f);

    // A zero cap holds the value still.
    float still = 0.0f;
    EXPECT_EQ(MathExtension::smoothDamp(3.0f, 7.0f, still, 0.2f, 0.0f, 0.02f), 3.0f);
}

TEST(MathExtensionTest, SmoothDampNeverPassesTheTarget) {
    // A fast run at the target would carry a free spring past it: the step lands on it instead, still.
    float v = 200.0f;
    const float x = MathExtension::smoothDamp(0.0f, 1.0f, v, 0.3f, 1000.0f, 0.1f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(v, 0.0f);

    glm::vec3 velocity(0.0f, 0.0f, -200.0f);
    const glm::vec3 p = MathExtension::smoothDamp({0, 0, 0}, {0, 0, -1}, velocity, 0.3f, 1000.0f, 0.1f);
    expectNear(p, {0, 0, -1});
    expectNear(velocity, {0, 0, 0});
}

TEST(MathExtensionTest, SmoothDampWithZeroSmoothTimeOrZeroStepStaysFinite) {
    float v = 0.0f;
    const float snapped = MathExtension::smoothDamp(0.0f, 4.0f, v, 0.0f, 1e9f, 1.0f / 60.0f);
    EXPECT_TRUE(std::isfinite(snapped) && std::isfinite(v));
    EXPECT_NEAR(snapped, 4.0f, 1e-3f);

    // No time passes: nothing moves and the velocity is kept.
    v = 2.0f;
    EXPECT_EQ(MathExtension::smoothDamp(1.0f, 4.0f, v, 0.3f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(v, 2.0f);
    glm::vec3 velocity(0.0f);
    const glm::vec3 p = MathExtension::smoothDamp({1, 2, 3}, {1, 2, 3}, velocity, 0.0f, 10.0f, 0.0f);
    expectNear(p, {1, 2, 3});
}

TEST(MathExtensionTest, SmoothDampOfAPointMatchesTheScalarStepAlongTheWayAndCapsItsLength) {
    // Along one direction the point step is the scalar step on the distance.
    const glm::vec3 direction = glm::normalize(glm::vec3(3, 0, 4));
    glm::vec3 p(0.0f);
    glm::vec3 velocity(0.0f);
    float x = 0.0f;
    float v = 0.0f;
    for (int step = 0; step < 30; ++step) {
        p = MathExtension::smoothDamp(p, direction * 10.0f, velocity, 0.3f, 8.0f, 1.0f / 60.0f);
        x = MathExtension::smoothDamp(x, 10.0f, v, 0.3f, 8.0f, 1.0f / 60.0f);
        expectNear(p, direction * x);
    }
    // The cap holds for the length of the velocity, not per axis.
    for (int step = 0; step < 600; ++step)
        p = MathExtension::smoothDamp(p, glm::vec3(100, 100, 0), velocity, 0.2f, 5.0f, 1.0f / 60.0f);
    EXPECT_LE(glm::length(velocity), 5.0f);
    EXPECT_NEAR(glm::length(velocity), 5.0f, 0.25f);
}

}  // namespace
