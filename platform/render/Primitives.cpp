/*
 * Builds triangle meshes, mostly by sampling a surface function on a regular grid. Each solid
 * supplies a function from (u, v) in 0..1 to position, normal and texture coordinate; the shared
 * grid code stores the vertices and winds the triangles, so the direction in which a function runs
 * decides which way its faces point. Flat caps are appended to the same mesh with vertices of
 * their own, because a vertex holds just one normal. The road ribbon bypasses the grid and writes
 * two vertices per centre point.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kPi = glm::pi<float>();

void requireAtLeast(const char* shape, const char* field, int value, int minimum) {
    if (value < minimum)
        throw std::logic_error(std::string("[Primitives::") + shape + "] " + field + " must be at least " +
                               std::to_string(minimum) + ", got " + std::to_string(value));
}

// One sample of a surface function. The normal must already have unit length, as the grid code
// stores it unchanged.
struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Appends a (cols + 1) x (rows + 1) vertex grid sampled at u = i / cols, v = j / rows. The surface must
// be parametrised so that dP/du x dP/dv points outward; the triangles then face outward.
template <typename Surface>
void appendGrid(MeshData& mesh, int cols, int rows, Surface surface) {
    // Indices count from the vertices already in the mesh, which lets several grids and discs
    // share one MeshData.
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    // Both ends are sampled, so on a closed surface the last column repeats the positions of the
    // first. The copies are needed because they carry u = 1 where the first column carries u = 0.
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            SurfacePoint p = surface(static_cast<float>(i) / cols, static_cast<float>(j) / rows);
            mesh.positions.push_back(p.position);
            mesh.normals.push_back(p.normal);
            mesh.uvs.push_back(p.uv);
        }
    }
    const uint32_t stride = static_cast<uint32_t>(cols) + 1;
    for (uint32_t j = 0; j < static_cast<uint32_t>(rows); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(cols); ++i) {
            // With base 0 and 2 columns the stride is 3, so the quad at i = 1, j = 0 has corners
            // 1, 2, 4, 5 and gives triangles (1, 2, 4) and (2, 5, 4). Edge a-b follows u and a-c
            // follows v, which is why the facing depends on dP/du x dP/dv.
            const uint32_t a = base + j * stride + i, b = a + 1, c = a + stride, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    }
}

// A disc of `segments` triangles around `centre` in the plane y = centre.y, facing +y or -y.
void appendDisc(MeshData& mesh, glm::vec3 centre, float radius, int segments, bool facingUp) {
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    mesh.positions.push_back(centre);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({0.5f, 0.5f});
    // The rim's first point is stored again at the end, so the last triangle can use ring + 1
    // without wrapping: 3 segments give 4 rim points.
    for (int i = 0; i <= segments; ++i) {
        const float angle = kTwoPi * i / segments;
        const float c = std::cos(angle), s = std::sin(angle);
        mesh.positions.push_back(centre + glm::vec3(radius * c, 0.0f, radius * s));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // The centre is at base and the rim starts at base + 1. Angles run from +x towards +z, so
        // taking the later rim point first gives a normal along +y, and the opposite order one
        // along -y.
        const uint32_t ring = base + 1 + i;
        if (facingUp)
            mesh.indices.insert(mesh.indices.end(), {base, ring + 1, ring});
        else
            mesh.indices.insert(mesh.indices.end(), {base, ring, ring + 1});
    }
}

}  // namespace

MeshData Primitives::box(const BoxDef& def) {
    struct Face {
        glm::vec3 normal, u, v;  // u x v == normal; v runs down the face's texture
    };
    static constexpr Face kFaces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
        {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    const glm::vec3 half = def.size * 0.5f;
    MeshData mesh;
    for (const Face& face : kFaces) {
        // One quad per face gives 24 vertices in all; sharing the 8 corners would leave no room
        // for a separate normal on each side.
        appendGrid(mesh, 1, 1, [&](float u, float v) {
            // The point lies on a cube spanning -1..1 before it is scaled by the half size. On the
            // +x face, u = v = 0 gives (1, 1, -1), which a size of (2, 4, 6) turns into (1, 2,
            // -3).
            const glm::vec3 p = face.normal + face.u * (2.0f * u - 1.0f) + face.v * (2.0f * v - 1.0f);
            return SurfacePoint{p * half, face.normal, {u, 1.0f - v}};
        });
    }
    return mesh;
}

MeshData Primitives::sphere(const SphereDef& def) {
    requireAtLeast("sphere", "segments", def.segments, 3);
    requireAtLeast("sphere", "rings", def.rings, 2);
    MeshData mesh;
    appendGrid(mesh, def.segments, def.rings, [&](float u, float v) {
        // Theta runs down from the +y pole. Each pole is a whole row of vertices at one position,
        // so one triangle of every quad touching it has no area.
        const float phi = kTwoPi * u, theta = kPi * v;
        const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
        return SurfacePoint{n * def.radius, n, {u, 1.0f - v}};
    });
    return mesh;
}

MeshData Primitives::cylinder(const CylinderDef& def) {
    requireAtLeast("cylinder", "segments", def.segments, 3);
    const float half = def.height * 0.5f;
    MeshData mesh;
    // A single row suffices because the side is straight; v = 0 is the top edge and v = 1 the
    // bottom one.
    appendGrid(mesh, def.segments, 1, [&](float u, float v) {
        const float phi = kTwoPi * u;
        const glm::vec3 n(std::cos(phi), 0.0f, std::sin(phi));
        return SurfacePoint{n * def.radius + glm::vec3(0.0f, half - v * def.height, 0.0f), n, {u, 1.0f - v}};
    });
    if (def.caps) {
        appendDisc(mesh, {0.0f, half, 0.0f}, def.radius, def.segments, true);
        appendDisc(mesh, {0.0f, -half, 0.0f}, def.radius, def.segments, false);
    }
    return mesh;
}

MeshData Primitives::cone(const ConeDef& def) {
    requireAtLeast("cone", "segments", def.segments, 3);
    const float half = def.height * 0.5f;
    // The side's normal leans up by the slope: (h cos, r, h sin) normalised.
    const float slant = std::sqrt(def.height * def.height + def.radius * def.radius);
    // Radius 0.5 and height 1 give a slant of 1.118, hence 0.894 outward and 0.447 up. With both
    // sizes zero the normal falls back to +y instead of dividing by zero.
    const float horizontal = slant > 0.0f ? def.height / slant : 0.0f;
    const float vertical = slant > 0.0f ? def.radius / slant : 1.0f;
    MeshData mesh;
    // The apex is stored once per column, all at one position, so that each copy can keep the
    // normal of its own direction.
    appendGrid(mesh, def.segments, 1, [&](float u, float v) {
        const float phi = kTwoPi * u;
        const glm::vec3 ring(std::cos(phi), 0.0f, std::sin(phi));
        const glm::vec3 n = ring * horizontal + glm::vec3(0.0f, vertical, 0.0f);
        return SurfacePoint{
            ring * (def.radius * v) + glm::vec3(0.0f, half - v * def.height, 0.0f), n, {u, 1.0f - v}};
    });
    if (def.cap) appendDisc(mesh, {0.0f, -half, 0.0f}, def.radius, def.segments, false);
    return mesh;
}

MeshData Primitives::capsule(const CapsuleDef& def) {
    requireAtLeast("capsule", "segments", def.segments, 3);
    requireAtLeast("capsule", "rings", def.rings, 1);
    // Raising the total to the diameter keeps centreOffset from going negative; at that limit the
    // middle row of quads has no height and two hemispheres remain.
    const float total = std::max(def.height, 2.0f * def.radius);
    const float centreOffset = total * 0.5f - def.radius;  // hemisphere centres at +-centreOffset
    const int rows = 2 * def.rings + 1;                    // the middle row of quads is the cylinder
    MeshData mesh;
    appendGrid(mesh, def.segments, rows, [&](float u, float v) {
        // Recovers the integer row from v = j / rows; rounding is needed because the float product
        // may land just below the whole number.
        const int row = static_cast<int>(std::lround(v * rows));
        const bool top = row <= def.rings;
        // The equator occurs twice. With 8 rings, rows 0..8 take theta from 0 to pi / 2 around the
        // upper centre and rows 9..17 from pi / 2 to pi around the lower one, so rows 8 and 9
        // bound the cylinder.
        const float theta =
            top ? 0.5f * kPi * row / def.rings : 0.5f * kPi * (1.0f + float(row - def.rings - 1) / def.rings);
        const float phi = kTwoPi * u;
        const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
        const glm::vec3 p = n * def.radius + glm::vec3(0.0f, top ? centreOffset : -centreOffset, 0.0f);
        // Texture v follows height, not row number: at radius 0.5 and height 2 the upper equator
        // lies at y = 0.5 and gets v = 0.75.
        return SurfacePoint{p, n, {u, (p.y + total * 0.5f) / total}};
    });
    return mesh;
}

MeshData Primitives::torus(const TorusDef& def) {
    requireAtLeast("torus", "ringSegments", def.ringSegments, 3);
    requireAtLeast("torus", "tubeSegments", def.tubeSegments, 3);
    MeshData mesh;
    appendGrid(mesh, def.ringSegments, def.tubeSegments, [&](float u, float v) {
        // The tube angle runs backwards so that dP/du x dP/dv points out of the tube.
        const float phi = kTwoPi * u, theta = -kTwoPi * v;
        const glm::vec3 ring(std::cos(phi), 0.0f, std::sin(phi));
        const glm::vec3 n = ring * std::cos(theta) + glm::vec3(0.0f, std::sin(theta), 0.0f);
        return SurfacePoint{ring * def.ringRadius + n * def.tubeRadius, n, {u, 1.0f - v}};
    });
    return mesh;
}

MeshData Primitives::plane(const PlaneDef& def) {
    requireAtLeast("plane", "subdivisions", def.subdivisions, 1);
    MeshData mesh;
    appendGrid(mesh, def.subdivisions, def.subdivisions, [&](float u, float v) {
        // Rows run from +z to -z so that the grid faces +y.
        const glm::vec3 p((u - 0.5f) * def.size.x, 0.0f, (0.5f - v) * def.size.y);
        return SurfacePoint{p, {0.0f, 1.0f, 0.0f}, {u, 1.0f - v}};
    });
    return mesh;
}

MeshData Primitives::roadRibbon(const RoadRibbonDef& def) {
    MeshData mesh;
    const size_t count = def.points.size();
    if (count < 2) {
        Log::warning("[Primitives::roadRibbon] A road ribbon needs at least 2 points, got {0}", count);
        return mesh;
    }
    const glm::vec3 up = glm::normalize(def.up);
    mesh.positions.reserve(count * 2);
    mesh.normals.reserve(count * 2);
    mesh.uvs.reserve(count * 2);
    mesh.indices.reserve((count - 1) * 6);
    float distance = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const RoadPoint& point = def.points[i];
        glm::vec3 tangent = point.tangent;
        // The neighbour indices are clamped, so an end point uses the one segment next to it and
        // an inner point the line from the previous to the next point. If those coincide too, the
        // tangent stays zero and the check on `right` rejects the road.
        if (glm::dot(tangent, tangent) < 1e-12f)
            tangent =
                def.points[std::min(i + 1, count - 1)].position - def.points[i > 0 ? i - 1 : 0].position;
        glm::vec3 right = glm::cross(up, tangent);  // +x for a road along +z
        if (glm::dot(right, right) < 1e-12f) {
            Log::warning("[Primitives::roadRibbon] Road point {0} runs parallel to the up direction", i);
            // Vertices gathered so far are dropped, so the caller gets an empty mesh and never
            // half a road.
            return MeshData{};
        }
        right = glm::normalize(right);
        // Perpendicular to the road's own slope, not simply `up`: on a climb along (0, 1, 1) it
        // becomes (0, 1, -1) normalised.
        const glm::vec3 normal = glm::normalize(glm::cross(tangent, right));
        if (i > 0) distance += glm::length(point.position - def.points[i - 1].position);
        // Distance adds up the straight lengths between points and v is not wrapped: points 0.5
        // apart with uvLength 2 reach v = 1 at the fifth point. A uvLength of zero or less gives v
        // = 0 throughout.
        const float v = def.uvLength > 0.0f ? distance / def.uvLength : 0.0f;
        const glm::vec3 offset = right * (def.width * 0.5f);
        mesh.positions.push_back(point.position - offset);
        mesh.positions.push_back(point.position + offset);
        mesh.normals.insert(mesh.normals.end(), {normal, normal});
        mesh.uvs.push_back({0.0f, v});
        mesh.uvs.push_back({1.0f, v});
    }
    for (uint32_t i = 0; i + 1 < count; ++i) {
        // Each point owns vertices 2i (left) and 2i + 1 (right), so the first stretch gives (0, 2,
        // 1) and (1, 2, 3), both facing the normal's side.
        const uint32_t left = 2 * i, rightEdge = left + 1, nextLeft = left + 2, nextRight = left + 3;
        mesh.indices.insert(mesh.indices.end(), {left, nextLeft, rightEdge, rightEdge, nextLeft, nextRight});
    }
    return mesh;
}

}  // namespace platform
