/*
 * Checks the generated meshes by their geometry rather than against stored vertex lists. One table
 * of shapes feeds a single test of bounds, normals and winding, and road ribbons get their own
 * tests because they follow a list of points. Bad shape parameters and inconsistent mesh data are
 * expected to throw std::logic_error with an exact message. Unusable road points instead give an
 * empty mesh and one warning.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

// One row of the shape table: a finished mesh together with what the shared test needs to judge it
// without knowing how it was built.
struct ShapeCase {
    const char* name;
    MeshData mesh;
    glm::vec3 min, max;  // expected bounds
    // A point on the inner side of the surface near vertex p: the normal at p must point away from it.
    std::function<glm::vec3(glm::vec3 p)> inside;
};

// The inner point for convex shapes centred on the origin, where an outward normal points away
// from the centre at any vertex.
glm::vec3 origin(glm::vec3) {
    return glm::vec3(0.0f);
}

std::vector<ShapeCase> shapes() {
    // The last column differs where the origin would give wrong answers. For the capsule it is the
    // nearest point on the core segment, which ends at 3.0 / 2 - 0.5 = 1 on either side. For the
    // torus it is the centre of the tube: at p = (0.3, 0, 0) the normal points to -x, and p -
    // (0.4, 0, 0) does so too, whereas p itself points to +x. The plane has no inside, so a point
    // below the vertex is used to demand an upward normal.
    return {
        {"box", Primitives::box({{2.0f, 3.0f, 4.0f}}), {-1, -1.5f, -2}, {1, 1.5f, 2}, origin},
        {"sphere", Primitives::sphere({0.5f, 12, 8}), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, origin},
        {"cylinder", Primitives::cylinder({}), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, origin},
        {"cone", Primitives::cone({}), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, origin},
        {"capsule",
         Primitives::capsule({0.5f, 3.0f, 16, 4}),
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f},
         [](glm::vec3 p) { return glm::vec3(0.0f, std::clamp(p.y, -1.0f, 1.0f), 0.0f); }},
        {"torus",
         Primitives::torus({}),
         {-0.5f, -0.1f, -0.5f},
         {0.5f, 0.1f, 0.5f},
         [](glm::vec3 p) { return glm::normalize(glm::vec3(p.x, 0.0f, p.z)) * 0.4f; }},
        {"plane",
         Primitives::plane({{10.0f, 6.0f}, 3}),
         {-5, 0, -3},
         {5, 0, 3},
         [](glm::vec3 p) { return glm::vec3(p.x, -1.0f, p.z); }},
    };
}

TEST(PrimitivesTest, ShapesAreConsistentClosedAndFaceOutward) {
    for (const ShapeCase& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const MeshData& mesh = shape.mesh;
        // Must come first and stop the test on failure, since the loops below index normals, uvs
        // and positions on the strength of it.
        ASSERT_NO_THROW(mesh.validate());
        ASSERT_GT(mesh.triangleCount(), 0u);

        // Starts inverted, so the first vertex replaces both corners.
        glm::vec3 low(1e9f), high(-1e9f);
        for (size_t i = 0; i < mesh.vertexCount(); ++i) {
            const glm::vec3 p = mesh.positions[i], n = mesh.normals[i];
            low = glm::min(low, p);
            high = glm::max(high, p);
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << "vertex " << i;
            // The slightly negative limit leaves room for rounding where the normal is nearly at
            // right angles to the offset.
            EXPECT_GT(glm::dot(n, p - shape.inside(p)), -1e-4f) << "vertex " << i;
            EXPECT_GE(mesh.uvs[i].x, 0.0f);
            EXPECT_LE(mesh.uvs[i].x, 1.0f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            // Bounds are checked in both directions, so a shape that is too small fails as well as
            // one that is too large. That also means the segment counts in the table must put
            // vertices on the axes: a circle of 10 segments starting on the x axis would reach
            // only 0.5 * sin 72 = 0.476 along z.
            EXPECT_NEAR(low[axis], shape.min[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(high[axis], shape.max[axis], 1e-4f) << "axis " << axis;
        }

        // (b - a) x (c - a) must agree with the vertex normals: that is the front face.
        for (size_t t = 0; t < mesh.triangleCount(); ++t) {
            const uint32_t a = mesh.indices[3 * t], b = mesh.indices[3 * t + 1], c = mesh.indices[3 * t + 2];
            const glm::vec3 face =
                glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
            // A triangle with two corners in one place has no area, so the sign of its dot product
            // would be mere rounding noise.
            if (glm::length(face) < 1e-6f) continue;  // degenerate at poles and apexes
            // Only the sign of the result matters, so the sum is not normalised. Using all three
            // corners keeps one smooth normal from deciding alone.
            const glm::vec3 normals = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
            EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t;
        }
    }
}

TEST(PrimitivesTest, TooFewSegmentsIsAProgrammingError) {
    struct Case {
        std::function<void()> build;
        const char* message;
    };
    // Each call spoils a single argument, so the message can only be about that one. The minimum
    // itself is allowed: a sphere needs 3 segments and 2 rings, while a capsule does with 1 ring.
    const Case cases[] = {
        {[] {
             Primitives::sphere({0.5f, 2, 8});
         },
         "[Primitives::sphere] segments must be at least 3, got 2"},
        {[] {
             Primitives::sphere({0.5f, 8, 1});
         },
         "[Primitives::sphere] rings must be at least 2, got 1"},
        {[] {
             Primitives::cylinder({0.5f, 1.0f, 0});
         },
         "[Primitives::cylinder] segments must be at least 3, got 0"},
        {[] {
             Primitives::cone({0.5f, 1.0f, 2});
         },
         "[Primitives::cone] segments must be at least 3, got 2"},
        {[] {
             Primitives::capsule({0.5f, 2.0f, 8, 0});
         },
         "[Primitives::capsule] rings must be at least 1, got 0"},
        {[] {
             Primitives::torus({0.4f, 0.1f, 32, 2});
         },
         "[Primitives::torus] tubeSegments must be at least 3, got 2"},
        {[] {
             Primitives::plane({{1.0f, 1.0f}, 0});
         },
         "[Primitives::plane] subdivisions must be at least 1, got 0"},
    };
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << "no throw, expected " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(PrimitivesTest, BoundingSphereCoversBothShapes) {
    MeshData box = Primitives::box({{2.0f, 3.0f, 4.0f}});
    // The half sizes are 1, 1.5 and 2, so the corners lie at the square root of 7.25, about 2.69,
    // from the centre.
    EXPECT_EQ(box.boundingSphere(), glm::vec4(0.0f, 0.0f, 0.0f, std::sqrt(1.0f + 2.25f + 4.0f)));
    box.morphPositions = box.positions;
    // The blend shape is the same box moved by 10, so together the two span x from -1 to 11. That
    // gives the centre 5 and a half width of 6, and a radius of sqrt(42.25) = 6.5. A sphere around
    // the first shape alone would miss the mesh once it is blended.
    for (glm::vec3& p : box.morphPositions) p.x += 10.0f;
    box.morphNormals = box.normals;
    const glm::vec4 both = box.boundingSphere();
    EXPECT_FLOAT_EQ(both.x, 5.0f);
    EXPECT_FLOAT_EQ(both.w, std::sqrt(36.0f + 2.25f + 4.0f));
}

TEST(PrimitivesTest, ShortCapsuleIsASphere) {
    // The total height of 0.2 is less than the two caps need, 2 * 0.5 = 1. The straight part
    // shrinks to nothing rather than turning negative, and the result is taller than asked for.
    const MeshData capsule = Primitives::capsule({0.5f, 0.2f, 12, 4});
    for (const glm::vec3& p : capsule.positions) EXPECT_NEAR(glm::length(p), 0.5f, 1e-4f);
}

// Points run along +z from the origin with tangents supplied, so the expected edges can be written
// down directly. A count of 0 or 1 is possible and serves the refusal test.
RoadRibbonDef straightRoad(int count, float spacing) {
    RoadRibbonDef def;
    for (int i = 0; i < count; ++i) def.points.push_back({{0.0f, 0.0f, i * spacing}, {0.0f, 0.0f, 1.0f}});
    return def;
}

TEST(PrimitivesTest, RoadRibbonSpansTheWidthWithLeftOnMinusX) {
    RoadRibbonDef def = straightRoad(5, 0.5f);
    def.width = 4.0f;
    def.uvLength = 0.25f;
    const MeshData road = Primitives::roadRibbon(def);
    ASSERT_NO_THROW(road.validate());
    // Two vertices per point give 10, and two triangles for each of the 4 gaps give 8. Even
    // indices are the left edge and odd ones the right, which the loop below relies on.
    ASSERT_EQ(road.vertexCount(), 10u);
    ASSERT_EQ(road.triangleCount(), 8u);
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 left = road.positions[2 * i], right = road.positions[2 * i + 1];
        EXPECT_FLOAT_EQ(left.x, -2.0f);
        EXPECT_FLOAT_EQ(right.x, 2.0f);
        EXPECT_FLOAT_EQ(left.z, i * 0.5f);
        EXPECT_EQ(road.uvs[2 * i], glm::vec2(0.0f, i * 2.0f));  // 0.5 units per point, 0.25 per repeat
        EXPECT_EQ(road.uvs[2 * i + 1], glm::vec2(1.0f, i * 2.0f));
        EXPECT_EQ(road.normals[2 * i], glm::vec3(0.0f, 1.0f, 0.0f));
    }
    for (size_t t = 0; t < road.triangleCount(); ++t) {
        const glm::vec3 a = road.positions[road.indices[3 * t]], b = road.positions[road.indices[3 * t + 1]],
                        c = road.positions[road.indices[3 * t + 2]];
        // A positive y means that the winding makes the upper side the front face, in line with
        // the upward normals.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t << " faces down";
    }
}

TEST(PrimitivesTest, RoadRibbonFollowsACurveAndFillsMissingTangents) {
    // A quarter circle of radius 10 around (10, 0, 0), from the origin towards +x, sampled every ~0.5.
    RoadRibbonDef def;
    def.width = 2.0f;
    const int count = 32;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::half_pi<float>() * i / (count - 1);
        const glm::vec3 p(10.0f - 10.0f * std::cos(angle), 0.0f, 10.0f * std::sin(angle));
        const glm::vec3 tangent =
            (i % 3 == 0) ? glm::vec3(0.0f) : glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
        def.points.push_back({p, tangent});
    }
    const MeshData road = Primitives::roadRibbon(def);
    ASSERT_EQ(road.vertexCount(), static_cast<size_t>(2 * count));
    const glm::vec3 centre(10.0f, 0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        // The left edge is on the outside of this right-hand bend, the right edge on the inside.
        EXPECT_NEAR(glm::distance(road.positions[2 * i], centre), 11.0f, 0.02f) << "point " << i;
        EXPECT_NEAR(glm::distance(road.positions[2 * i + 1], centre), 9.0f, 0.02f) << "point " << i;
    }
}

TEST(PrimitivesTest, RoadRibbonRefusesUnusablePoints) {
    struct Case {
        RoadRibbonDef def;
        const char* warning;
    };
    RoadRibbonDef vertical = straightRoad(3, 1.0f);
    // With the road pointing straight up there is no sideways direction left to spread the width
    // along. The length of 2 shows that the tangent need not be a unit vector to be recognised.
    vertical.points[1].tangent = {0.0f, 2.0f, 0.0f};
    const Case cases[] = {
        {straightRoad(1, 1.0f), "[Primitives::roadRibbon] A road ribbon needs at least 2 points, got 1"},
        {RoadRibbonDef{}, "[Primitives::roadRibbon] A road ribbon needs at least 2 points, got 0"},
        {vertical, "[Primitives::roadRibbon] Road point 1 runs parallel to the up direction"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const MeshData road = Primitives::roadRibbon(c.def);
        EXPECT_EQ(road.vertexCount(), 0u);
        EXPECT_EQ(road.triangleCount(), 0u);
        // The whole log is compared, so a second warning for the same road would fail as well.
        EXPECT_EQ(log.entries(), (std::vector<LogEntry>{{LogLevel::Warning, c.warning}}));
    }
}

TEST(PrimitivesTest, ValidateNamesTheMismatch) {
    struct Case {
        std::function<void(MeshData&)> spoil;
        const char* message;
    };
    // The numbers come from the box: 6 faces with 4 vertices each make 24, and 12 triangles make
    // 36 indices. Dropping one index leaves 35, and 24 is the first index past the valid range of
    // 0 to 23.
    const Case cases[] = {
        {[](MeshData& m) { m.normals.pop_back(); }, "[MeshData::validate] normals: 23, positions: 24"},
        {[](MeshData& m) { m.uvs.clear(); }, "[MeshData::validate] uvs: 0, positions: 24"},
        {[](MeshData& m) { m.indices.pop_back(); },
         "[MeshData::validate] index count 35 is not a multiple of 3"},
        {[](MeshData& m) { m.indices[4] = 24; },
         "[MeshData::validate] index 24 out of range for 24 vertices"},
        {[](MeshData& m) { m.morphPositions = m.positions; },
         "[MeshData::validate] blend shape has 24 positions and 0 normals, positions: 24"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that the damage from one does not show up in the message of
        // the next.
        MeshData mesh = Primitives::box();
        c.spoil(mesh);
        try {
            mesh.validate();
            ADD_FAILURE() << "no throw, expected " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace platform
