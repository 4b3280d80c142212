/*
 * Turns authored points into a curve that can be sampled by distance. build() checks the points,
 * takes them to world space, converts either interpolation to cubic Bézier segments, then cuts
 * those into pieces and records the arc length at which each piece starts. Position and tangent
 * queries go through locate(), which finds the piece for a distance and refines the parameter
 * inside it. Queries read only this stored state, so edits to the points show after the next
 * build().
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Spline, Component) {
    type.field("points", &Spline::points)
        .field("interpolation", &Spline::interpolation)
        .field("space", &Spline::space);
}

namespace {

// Pieces per Bézier segment in the arc-length table; each piece is integrated by 5-point Gauss-Legendre
// and located by Newton steps, so the table's error stays far below 0.001 units.
constexpr int kPiecesPerSegment = 32;

glm::vec3 point(const std::array<glm::vec3, 4>& b, float t) {
    const float u = 1.0f - t;
    return u * u * u * b[0] + 3.0f * u * u * t * b[1] + 3.0f * u * t * t * b[2] + t * t * t * b[3];
}

glm::vec3 derivative(const std::array<glm::vec3, 4>& b, float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (b[1] - b[0]) + 6.0f * u * t * (b[2] - b[1]) + 3.0f * t * t * (b[3] - b[2]);
}

// Arc length of segment `b` between parameters t0 and t1.
float arcLength(const std::array<glm::vec3, 4>& b, float t0, float t1) {
    static constexpr double x[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                    0.9061798459386640};
    static constexpr double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                    0.2369268850561891, 0.2369268850561891};
    // Maps the rule's nodes from [-1, 1] onto [t0, t1]. The weights sum to 2, so the final scaling
    // by half gives speed times (t1 - t0) when the speed is constant.
    const double half = 0.5 * (t1 - t0), mid = 0.5 * (t1 + t0);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i)
        sum += w[i] * glm::length(derivative(b, static_cast<float>(mid + half * x[i])));
    return static_cast<float>(sum * half);
}

}  // namespace

std::optional<std::string> Spline::pointsFault(const std::vector<glm::vec3>& points) {
    auto number = [](double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    };
    // Finiteness is tested first, because the comparisons and lengths below mean nothing with NaN
    // or infinity.
    for (size_t i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y) || !std::isfinite(points[i].z))
            return "finite coordinates (point " + std::to_string(i) + " has not)";
    // An empty list is fine here: the predicate, which reads points[0], is not called then.
    const bool distinct = std::ranges::any_of(points, [&](const glm::vec3& p) { return p != points[0]; });
    if (points.size() < 2 || !distinct)
        return "at least two distinct points (it has " + std::to_string(points.size()) +
               (points.size() < 2 ? ")" : ", all the same)");
    double total = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // In double: the difference of two finite floats may not be a finite float.
        const double gap = glm::length(glm::dvec3(points[i + 1]) - glm::dvec3(points[i]));
        if (gap > kMaxPointGap)
            return "points " + std::to_string(i) + " and " + std::to_string(i + 1) + " at most " +
                   number(kMaxPointGap) + " units apart (they are " + number(gap) + " apart)";
        total += gap;
    }
    if (total > kMaxPathLength)
        return "a path of at most " + number(kMaxPathLength) + " units (its points span " + number(total) + ")";
    return std::nullopt;
}

bool Spline::build() {
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        Log::error("[Spline::build] Spline {0} has {1} point(s); it needs at least two", sceneObject().name(),
                   n);
        return false;
    }
    if (const std::optional<std::string> fault = pointsFault(points)) {
        Log::error("[Spline::build] Spline {0} needs {1}", sceneObject().name(), *fault);
        return false;
    }
    if (interpolation == Interpolation::Bezier && (n - 1) % 3 != 0) {
        Log::error("[Spline::build] Bezier spline {0} has {1} points; it needs 3n + 1", sceneObject().name(),
                   n);
        return false;
    }
    // Works on a copy, so the authored points stay in their own space and a rebuild does not apply
    // the transform twice.
    std::vector<glm::vec3> world(points);
    if (space == Space::Local)
        for (glm::vec3& p : world) p = transform().transformPoint(p);

    // Every refusal has returned by now, so a failed rebuild keeps the earlier curve.
    segments_.clear();
    if (interpolation == Interpolation::Bezier) {
        // Neighbouring segments share an end point: 7 points give 0..3 and 3..6.
        for (int i = 0; i + 3 < n; i += 3)
            segments_.push_back({world[i], world[i + 1], world[i + 2], world[i + 3]});
    } else {
        auto at = [&](int i) {
            // Mirrors the second point through the first, which makes the tangent at the start
            // equal to the first chord. The other end works the same way.
            if (i < 0) return 2.0f * world[0] - world[1];
            if (i >= n) return 2.0f * world[n - 1] - world[n - 2];
            return world[i];
        };
        for (int i = 0; i + 1 < n; ++i) {
            const glm::vec3 m1 = (at(i + 1) - at(i - 1)) * 0.5f, m2 = (at(i + 2) - at(i)) * 0.5f;
            // A cubic Bézier starts with derivative 3 * (b1 - b0), hence the thirds. For points at
            // x = 0, 3, 6 both tangents of the first segment are 3, giving control points 0, 1, 2,
            // 3.
            segments_.push_back({world[i], world[i] + m1 / 3.0f, world[i + 1] - m2 / 3.0f, world[i + 1]});
        }
    }

    table_.clear();
    float distance = 0.0f;
    for (int s = 0; s < static_cast<int>(segments_.size()); ++s) {
        for (int k = 0; k < kPiecesPerSegment; ++k) {
            const float t0 = static_cast<float>(k) / kPiecesPerSegment,
                        t1 = static_cast<float>(k + 1) / kPiecesPerSegment;
            // Stored before the piece's own length is added, so entries hold start distances in
            // ascending order; the end of the last piece is length_.
            table_.push_back({distance, s, t0, t1});
            distance += arcLength(segments_[s], t0, t1);
        }
    }
    length_ = distance;
    initialized_ = true;
    // Emitted last, so handlers can already sample the new curve.
    built_.emit();
    return true;
}

void Spline::checkBuilt(const char* operation) const {
    // Must run before locate(), which would read an element of an empty table.
    if (!initialized_)
        throw std::logic_error(std::string("[Spline::") + operation + "] Spline " + sceneObject().name() +
                               " is not built yet");
}

void Spline::locate(float distance, int& segment, float& t) const {
    const float d = std::clamp(distance, 0.0f, length_);
    // Finds the first piece starting beyond d; the one before it contains d. With starts 0, 2, 5
    // and length 9, d = 3 selects the piece from 2 to 5, with target 1 and span 3.
    auto it = std::upper_bound(table_.begin(), table_.end(), d,
                               [](float v, const Sample& s) { return v < s.distance; });
    const Sample& piece = *(it == table_.begin() ? it : it - 1);
    const float pieceEnd = (it == table_.end()) ? length_ : it->distance;
    const float target = d - piece.distance;
    const float span = pieceEnd - piece.distance;
    const Segment& b = segments_[piece.segment];
    segment = piece.segment;
    // First guess, as if speed were constant along the piece: a third of the way in the example
    // above. A piece of no length uses its start.
    t = span > 0.0f ? piece.t0 + (piece.t1 - piece.t0) * (target / span) : piece.t0;
    for (int i = 0; i < 4; ++i) {
        const float speed = glm::length(derivative(b, t));
        if (speed <= 1e-12f) break;
        // Newton step on arc length from t0 minus target, whose derivative is the speed. The clamp
        // keeps an overshoot inside the piece, and the speed test above avoids dividing by zero
        // where the curve stalls.
        t = std::clamp(t - (arcLength(b, piece.t0, t) - target) / speed, piece.t0, piece.t1);
    }
}

glm::vec3 Spline::positionAtDistance(float distance) const {
    checkBuilt("positionAtDistance");
    int segment;
    float t;
    locate(distance, segment, t);
    return point(segments_[segment], t);
}

glm::vec3 Spline::tangentAtDistance(float distance) const {
    checkBuilt("tangentAtDistance");
    int segment;
    float t;
    locate(distance, segment, t);
    const Segment& b = segments_[segment];
    glm::vec3 d = derivative(b, t);
    // The derivative vanishes where control points coincide with an end, so the segment's chord
    // gives the direction instead. If that is zero too, +Z is returned, never a NaN.
    if (glm::length(d) <= 1e-9f) d = b[3] - b[0];
    const float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(0, 0, 1);
}

namespace {

// Points that build() would refuse are refused by --validate as well (on every spline, switched on or not).
std::optional<ContentProblem> checkPoints(const Spline& spline) {
    if (std::optional<std::string> fault = Spline::pointsFault(spline.points))
        return ContentProblem{{}, "Spline points: " + *fault};
    return std::nullopt;
}

}  // namespace

// checkPoints takes part in content checks once this has been called.
void addSplineChecks() {
    ContentCheck::add<Spline>(checkPoints);
}

}  // namespace platform
