#include "framework/utility/MathExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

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

}  // namespace
