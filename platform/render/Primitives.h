#pragma once
// Primitives: generators of MeshData for the engine's primitive shapes and for road ribbons.
//
// Solids are centred on the origin with y as their axis; the plane lies in xz facing +y. Default sizes:
// box 1 x 1 x 1, sphere radius 0.5, cylinder and capsule radius 0.5 and height 2, cone base radius 0.5
// and height 1 (base at y = -0.5, apex at +0.5), torus around y with ring radius 0.4 and tube radius 0.1,
// plane 10 x 10. A segment or ring count below its minimum throws std::logic_error
// "[Primitives::shape] ...".

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"

namespace platform {

struct BoxDef {
    glm::vec3 size{1.0f, 1.0f, 1.0f};  // edge lengths, world units
};

struct SphereDef {
    float radius = 0.5f;
    int segments = 24;  // around y, at least 3
    int rings = 16;     // from pole to pole, at least 2
};

struct CylinderDef {
    float radius = 0.5f;
    float height = 2.0f;
    int segments = 24;  // around y, at least 3
    bool caps = true;   // close the ends
};

struct ConeDef {
    float radius = 0.5f;  // base radius
    float height = 1.0f;
    int segments = 24;  // around y, at least 3
    bool cap = true;    // close the base
};

struct CapsuleDef {
    float radius = 0.5f;
    float height = 2.0f;  // total, caps included; below 2 * radius the capsule is a sphere
    int segments = 24;    // around y, at least 3
    int rings = 8;        // per hemisphere, at least 1
};

struct TorusDef {
    float ringRadius = 0.4f;  // centre of the tube from the y axis
    float tubeRadius = 0.1f;
    int ringSegments = 32;  // around y, at least 3
    int tubeSegments = 12;  // around the tube, at least 3
};

struct PlaneDef {
    glm::vec2 size{10.0f, 10.0f};  // along x and z
    int subdivisions = 1;          // quads per side, at least 1
};

// One centre point of a road, with the direction the road runs there.
struct RoadPoint {
    glm::vec3 position{0.0f};
    glm::vec3 tangent{0.0f, 0.0f, 1.0f};  // need not be unit length; zero falls back to the neighbours
};

struct RoadRibbonDef {
    std::vector<RoadPoint> points;  // centre line in road order, typically every 0.5 units
    float width = 4.0f;             // world units, split evenly left and right of the centre
    float uvLength = 1.0f;          // road length per texture repeat along the road (v), world units
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

class Primitives {
  public:
    static MeshData box(const BoxDef& def = {});
    static MeshData sphere(const SphereDef& def = {});
    static MeshData cylinder(const CylinderDef& def = {});
    static MeshData cone(const ConeDef& def = {});
    static MeshData capsule(const CapsuleDef& def = {});
    static MeshData torus(const TorusDef& def = {});
    static MeshData plane(const PlaneDef& def = {});

    // A flat strip along the points, facing `up`, u = 0 on the left edge and 1 on the right, v = distance
    // along the road / uvLength. Fewer than two points, or a point whose direction is parallel to `up`,
    // logs a warning and gives an empty mesh.
    static MeshData roadRibbon(const RoadRibbonDef& def);
};

}  // namespace platform
