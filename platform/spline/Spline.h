#pragma once
// Spline: a path through authored control points, sampled by arc length.
//
// Interpolation:
//   CatmullRom  a uniform Catmull-Rom curve through every point (at least 2); the ends continue the first
//               and last chord, so collinear points give a straight line.
//   Bezier      piecewise cubic Bézier: p0, c0, c1, p1, c2, c3, p2, ... (3n + 1 points, n >= 1); the curve
//               passes through every third point and is pulled towards the others.
// Points are in the spline object's local space (default) or in world space. build() fixes the world
// shape and fills an arc-length table accurate to well under 0.001 units; moving the object afterwards
// needs another build(). A RoadGenerator builds its splines on its first update; each build, the first and
// any later one, emits built().
// Distances are world units along the curve from the first point; samples beyond either end clamp.

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/reflection/EnumNames.h"

namespace platform {

class Spline : public Component {
  public:
    enum class Interpolation { CatmullRom, Bezier };
    enum class Space { Local, World };

    // Bounds on authored points, in the units they are authored in (the shipped roads are at most 1,400
    // units long, with chords of at most 1,400): a road's sampling, mesh and survey take work and memory
    // in proportion to its length, so a path of 1e30 units cannot be built.
    static constexpr float kMaxPointGap = 100000.0f;     // between two consecutive points
    static constexpr float kMaxPathLength = 1000000.0f;  // the sum of those gaps

    std::vector<glm::vec3> points;
    Interpolation interpolation = Interpolation::CatmullRom;
    Space space = Space::Local;

    // What is wrong with `points` as a path, as "what is expected" ("at least two distinct points (it has
    // 1)", "points 3 and 4 at most 100000 units apart (they are 1e+30 apart)"), or nullopt when they are
    // sound: at least two points, not all the same, every coordinate finite, consecutive points at most
    // kMaxPointGap apart and the gaps summing to at most kMaxPathLength. Points are counted from 0.
    static std::optional<std::string> pointsFault(const std::vector<glm::vec3>& points);

    // Builds the curve from the points. An authoring error (fewer than two points, another pointsFault, a
    // Bézier count that is not 3n + 1) is logged and leaves the spline as it was; returns whether it built.
    bool build();
    bool isInitialized() const { return initialized_; }
    // Emitted after every successful build.
    Signal<>& built() { return built_; }

    // Total arc length in world units; 0 before the first build.
    float length() const { return length_; }
    // World position and unit world tangent at `distance`, clamped to [0, length]. Before the first build
    // these are a programming error (std::logic_error).
    glm::vec3 positionAtDistance(float distance) const;
    glm::vec3 tangentAtDistance(float distance) const;

  private:
    struct Sample {
        float distance;  // arc length at the start of this piece
        int segment;
        float t0, t1;  // parameter range of the piece within its segment
    };
    using Segment = std::array<glm::vec3, 4>;  // cubic Bézier control points, world space

    void locate(float distance, int& segment, float& t) const;
    void checkBuilt(const char* operation) const;

    std::vector<Segment> segments_;
    std::vector<Sample> table_;
    float length_ = 0.0f;
    bool initialized_ = false;
    Signal<> built_{"built", this};
};

GELATOWER_ENUM_NAMES(Spline::Interpolation, {Spline::Interpolation::CatmullRom, "CatmullRom"},
                     {Spline::Interpolation::Bezier, "Bezier"})
GELATOWER_ENUM_NAMES(Spline::Space, {Spline::Space::Local, "Local"}, {Spline::Space::World, "World"})

}  // namespace platform
