// Splines: arc length and sampling against closed forms, building through the road generator, ribbons.

#include "platform/spline/Spline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/RoadRibbon.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Allowed error of lengths and positions, in world units; tangents are mostly held to a tighter
// 1e-4.
constexpr float kTolerance = 0.001f;
constexpr float kPi = 3.14159265358979f;

// Bézier points of a circular arc about `c` in the xz plane, radius r, from angle a0 to a1 (radians,
// measured from +x towards +z), in pieces of at most 45 degrees (radial error below 5e-6 r).
void appendArc(std::vector<glm::vec3>& out, glm::vec3 c, float r, float a0, float a1) {
    // The small subtraction keeps rounding from adding a piece: a quarter turn divided by 45
    // degrees may come out just above 2, and ceil would then give 3.
    const int pieces = static_cast<int>(std::ceil(std::abs(a1 - a0) / (kPi / 4) - 1e-4f));
    // The step is negative when a1 is below a0. `k` then turns negative too, so the handles still
    // point along the direction of travel.
    const float step = (a1 - a0) / pieces;
    // Handle length as a fraction of the radius, by the usual cubic approximation of an arc. For a
    // 45 degree piece it is about 0.265, so a radius of 10 gives handles of 2.65.
    const float k = 4.0f / 3.0f * std::tan(step / 4);
    auto at = [&](float a) { return c + r * glm::vec3(std::cos(a), 0, std::sin(a)); };
    auto dir = [&](float a) { return glm::vec3(-std::sin(a), 0, std::cos(a)); };
    // Only the first arc adds its start point. A later one shares the last point already there, so
    // it must begin where the previous arc ended, and the count stays at 3n + 1.
    if (out.empty()) out.push_back(at(a0));
    for (int i = 0; i < pieces; ++i) {
        const float s = a0 + step * i, e = s + step;
        // Each piece adds two handles and its end point, so a quarter circle in two pieces has 1 +
        // 2 x 3 = 7 points.
        out.push_back(at(s) + dir(s) * (k * r));
        out.push_back(at(e) - dir(e) * (k * r));
        out.push_back(at(e));
    }
}

class SplineTest : public testing_support::EngineTest {
  protected:
    // The spline is returned unbuilt, so a test can still move it, subscribe to it or expect the
    // build to fail.
    Spline& make(std::vector<glm::vec3> points, Spline::Interpolation interpolation) {
        Spline& s = SceneObject::create("Path").addComponent<Spline>();
        s.points = std::move(points);
        s.interpolation = interpolation;
        return s;
    }
    // Polyline length of the built curve through 20,000 samples, summed in double: the fine reference.
    static double reference(const Spline& s) {
        // The samples come from the spline itself, so this checks that its length agrees with the
        // positions it returns; the closed forms in the tests check the shape.
        double total = 0;
        glm::dvec3 last = s.positionAtDistance(0);
        const int n = 20000;
        for (int i = 1; i <= n; ++i) {
            glm::dvec3 p = s.positionAtDistance(s.length() * static_cast<float>(i) / n);
            total += glm::length(p - last);
            last = p;
        }
        return total;
    }
};

// Collinear, unevenly spaced Catmull-Rom points: a straight line sampled at true distances.
TEST_F(SplineTest, StraightLine) {
    // The gaps are 1, 2 and 3, so equal steps of the curve parameter are not equal distances.
    // Halfway by distance is z = 3, while halfway through the three pieces lies between z = 1 and
    // z = 3.
    Spline& s = make({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 6}}, Spline::Interpolation::CatmullRom);
    ASSERT_TRUE(s.build());
    EXPECT_NEAR(s.length(), 6.0f, kTolerance);
    for (float d : {0.0f, 0.5f, 1.7f, 3.0f, 4.25f, 6.0f}) {
        EXPECT_NEAR(s.positionAtDistance(d).z, d, kTolerance) << d;
        EXPECT_NEAR(s.tangentAtDistance(d).z, 1.0f, 1e-4f) << d;
    }
}

// A quarter circle of radius 10: length 5 pi, position (10 cos(d/10), 0, 10 sin(d/10)).
TEST_F(SplineTest, CircleArc) {
    std::vector<glm::vec3> points;
    appendArc(points, {0, 0, 0}, 10, 0, kPi / 2);
    Spline& s = make(points, Spline::Interpolation::Bezier);
    ASSERT_TRUE(s.build());
    EXPECT_NEAR(s.length(), 5 * kPi, kTolerance);
    for (float d = 0; d <= s.length(); d += 1.3f) {
        // The angle is distance over radius: at d = 5.2 it is 0.52 radians, which puts the point
        // near (8.68, 0, 4.97).
        const float a = d / 10;
        glm::vec3 p = s.positionAtDistance(d);
        EXPECT_NEAR(p.x, 10 * std::cos(a), kTolerance) << d;
        EXPECT_NEAR(p.z, 10 * std::sin(a), kTolerance) << d;
        glm::vec3 t = s.tangentAtDistance(d);
        EXPECT_NEAR(t.x, -std::sin(a), 1e-4f) << d;
        EXPECT_NEAR(t.z, std::cos(a), 1e-4f) << d;
    }
    EXPECT_NEAR(s.length(), reference(s), kTolerance);
}

// Two quarter circles of radius 5 turning opposite ways: length 5 pi, and at distance d past the
// inflection the point lies on the second circle.
TEST_F(SplineTest, SCurve) {
    std::vector<glm::vec3> points;
    appendArc(points, {5, 0, 0}, 5, kPi, kPi / 2);  // from (0,0,0) to (5,0,5), turning right
    // This arc starts at the first one's end, (5, 0, 5), and adds only its own pieces, so the
    // whole curve has 7 + 6 = 13 points, or 3 x 4 + 1.
    appendArc(points, {5, 0, 10}, 5, -kPi / 2, 0);  // from (5,0,5) to (10,0,10), turning left
    Spline& s = make(points, Spline::Interpolation::Bezier);
    ASSERT_TRUE(s.build());
    EXPECT_NEAR(s.length(), 5 * kPi, kTolerance);
    // The length of one quarter circle of radius 5, and so the distance at which the turn changes
    // sides.
    const float half = 2.5f * kPi;
    // The distances crowd around the joint, where an error in passing from one piece to the next
    // would show.
    for (float d : {0.0f, 2.0f, half - 0.01f, half, half + 1.0f, 5 * kPi - 0.5f}) {
        glm::vec3 p = s.positionAtDistance(d);
        // On the first circle the angle falls from pi, on the second it rises from -pi / 2, by
        // distance over 5 in both. At d = 2 the angle is pi - 0.4, which gives about (0.39, 0,
        // 1.95).
        glm::vec3 expected = d <= half
                                 ? glm::vec3(5 + 5 * std::cos(kPi - d / 5), 0, 5 * std::sin(kPi - d / 5))
                                 : glm::vec3(5 + 5 * std::cos(-kPi / 2 + (d - half) / 5), 0,
                                             10 + 5 * std::sin(-kPi / 2 + (d - half) / 5));
        EXPECT_NEAR(p.x, expected.x, kTolerance) << d;
        EXPECT_NEAR(p.z, expected.z, kTolerance) << d;
    }
    EXPECT_NEAR(s.tangentAtDistance(half).x, 1.0f, 1e-4f);  // level through the inflection
    EXPECT_NEAR(s.length(), reference(s), kTolerance);
}

TEST_F(SplineTest, SamplingBeyondTheEndsClamps) {
    Spline& s = make({{0, 0, 0}, {0, 0, 4}}, Spline::Interpolation::CatmullRom);
    ASSERT_TRUE(s.build());
    // The start is compared exactly, because a negative distance must give the first point itself
    // and not one extrapolated before it.
    EXPECT_EQ(s.positionAtDistance(-3), glm::vec3(0, 0, 0));
    EXPECT_NEAR(s.positionAtDistance(100).z, 4.0f, 1e-5f);
    EXPECT_NEAR(s.tangentAtDistance(100).z, 1.0f, 1e-5f);
}

// Local points follow the spline object's placement at build time.
TEST_F(SplineTest, LocalPointsAreBuiltInWorldSpace) {
    Spline& s = make({{0, 0, 0}, {0, 0, 2}}, Spline::Interpolation::CatmullRom);
    // The placement is set before the build, since that is when the points are taken to world
    // space. Scaled by 3, the two units between them become 6, and the end lies at (1, 0, 6).
    s.transform().setPosition({1, 0, 0});
    s.transform().setLocalScale({3, 3, 3});
    ASSERT_TRUE(s.build());
    EXPECT_NEAR(s.length(), 6.0f, kTolerance);
    EXPECT_NEAR(s.positionAtDistance(6).x, 1.0f, 1e-5f);
    EXPECT_NEAR(s.positionAtDistance(6).z, 6.0f, 1e-4f);
}

// One set of points that cannot be built, with the complete log line expected for it. `name`
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct AuthoringCase {
    const char* name;
    std::vector<glm::vec3> points;
    Spline::Interpolation interpolation;
    std::string message;
};

class SplineAuthoringTest : public SplineTest, public testing::WithParamInterface<AuthoringCase> {};

TEST_P(SplineAuthoringTest, BadPointsAreReportedAndLeaveItUninitialized) {
    Spline& s = make(GetParam().points, GetParam().interpolation);
    int fired = 0;
    s.built().subscribe(s, [&] { ++fired; });
    // Capturing starts after the spline is set up, and ElementsAre demands exactly one entry, so a
    // second message from the build would fail the test too.
    LogCapture capture;
    EXPECT_FALSE(s.build());
    EXPECT_THAT(capture.entries(), testing::ElementsAre(LogEntry{LogLevel::Error, GetParam().message}));
    EXPECT_FALSE(s.isInitialized());
    EXPECT_EQ(fired, 0);
    // A failed build leaves nothing to sample, and asking for a position throws instead of
    // returning a default point.
    EXPECT_THROW(s.positionAtDistance(0), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplineAuthoringTest,
    testing::Values(AuthoringCase{"NoPoints",
                                  {},
                                  Spline::Interpolation::CatmullRom,
                                  "[Spline::build] Spline Path has 0 point(s); it needs at least two"},
                    AuthoringCase{"OnePoint",
                                  {{1, 2, 3}},
                                  Spline::Interpolation::CatmullRom,
                                  "[Spline::build] Spline Path has 1 point(s); it needs at least two"},
                    AuthoringCase{"BezierOfFive",
                                  {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}},
                                  Spline::Interpolation::Bezier,
                                  "[Spline::build] Bezier spline Path has 5 points; it needs 3n + 1"},
                    AuthoringCase{"AllPointsTheSame",
                                  {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
                                  Spline::Interpolation::CatmullRom,
                                  "[Spline::build] Spline Path needs at least two distinct points (it has 3, all "
                                  "the same)"},
                    // Sampled by arc length, a path this long would ask for more samples than memory holds.
                    AuthoringCase{"PointsFarApart",
                                  {{0, 0, 0}, {0, 0, 10}, {0, 0, 1e30f}},
                                  Spline::Interpolation::CatmullRom,
                                  "[Spline::build] Spline Path needs points 1 and 2 at most 100000 units apart "
                                  "(they are 1e+30 apart)"},
                    AuthoringCase{"NotFinite",
                                  {{0, 0, 0}, {0, std::numeric_limits<float>::infinity(), 10}},
                                  Spline::Interpolation::CatmullRom,
                                  "[Spline::build] Spline Path needs finite coordinates (point 1 has not)"},
                    AuthoringCase{"TooLongInAll",
                                  [] {
                                      std::vector<glm::vec3> points;
                                      // Twelve points with gaps of 100000 each: no pair exceeds
                                      // the limit between neighbours, but the eleven gaps add up
                                      // to 1.1e6, over the limit for the whole path. This reaches
                                      // the total check without tripping the one for pairs.
                                      for (int i = 0; i <= 11; ++i) points.push_back({0, 0, 100000.0f * i});
                                      return points;
                                  }(),
                                  Spline::Interpolation::CatmullRom,
                                  "[Spline::build] Spline Path needs a path of at most 1e+06 units (its points "
                                  "span 1.1e+06)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The generator builds on its first update: a controller set up in the creating frame finds the spline
// not initialized, subscribes, and hears the notification exactly once; one set up later finds it built.
TEST_F(SplineTest, GeneratorBuildsOnItsFirstUpdateAndNotifiesOnce) {
    SceneObject& road = SceneObject::create("Road");
    RoadGenerator& generator = road.addComponent<RoadGenerator>();
    SceneObject& path = SceneObject::create("Path", &road.transform());
    Spline& spline = path.addComponent<Spline>();
    spline.points = {{0, 0, 0}, {0, 0, 10}};
    // The child spline is listed although it was added after the generator and no frame has run
    // yet.
    ASSERT_THAT(generator.splines(), testing::ElementsAre(&spline));

    EXPECT_FALSE(spline.isInitialized());
    int fired = 0;
    spline.built().subscribe(spline, [&] { ++fired; });
    // One frame would be enough for the build; the further ones show that it is not repeated and
    // announced again.
    frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(spline.isInitialized());
    EXPECT_TRUE(generator.hasBuilt());
    EXPECT_NEAR(spline.length(), 10.0f, kTolerance);
}

TEST_F(SplineTest, RibbonFollowsTheRoad) {
    Spline& s = make({{0, 0, 0}, {0, 0, 10}}, Spline::Interpolation::CatmullRom);
    // The ribbon samples the spline by distance, so an unbuilt one is refused.
    EXPECT_THROW(RoadRibbon::build(s, 4, 5), std::logic_error);
    ASSERT_TRUE(s.build());
    // A ribbon 4 wide in 5 segments: 6 rows of 2 vertices make 12 positions, and 5 quads of 2
    // triangles make 30 indices.
    RoadRibbon mesh = RoadRibbon::build(s, 4, 5);
    ASSERT_EQ(mesh.positions.size(), 12u);
    ASSERT_EQ(mesh.indices.size(), 30u);
    // Each row holds the vertex at negative x first, half the width from the centre line, so index
    // 11 is the positive-x vertex of the last row.
    EXPECT_NEAR(mesh.positions[0].x, -2.0f, 1e-4f);
    EXPECT_NEAR(mesh.positions[1].x, 2.0f, 1e-4f);
    EXPECT_NEAR(mesh.positions[11].z, 10.0f, 1e-4f);
    // The second coordinate at the far end is the length measured in widths, 10 / 4 = 2.5.
    EXPECT_EQ(mesh.uvs[11], glm::vec2(1.0f, 2.5f));
    for (const glm::vec3& n : mesh.normals) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        // The cross product of two edges follows the winding order, so a positive y means the
        // triangle faces up; two swapped indices would turn it negative.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3 << " faces down";
    }
}

}  // namespace
