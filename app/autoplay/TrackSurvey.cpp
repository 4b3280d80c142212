/*
 * Builds a flat, sampled copy of the level once, so that later questions about places and boxes
 * need no walk through splines or scene. A survey first checks every road, then joins their
 * lengths, fills the samples, and last collects the objects with their collider boxes. Distances
 * and world z are answered from the sample arrays, which share one index. Boxes come from the
 * stored items, widened by refreshes for moving ones or turned from stored corners for swinging
 * ones. A successful survey must come before samples are asked for.
 */
#include "app/autoplay/TrackSurvey.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "game/flow/Level.h"
#include "game/flow/RoadManager.h"
#include "game/shared/IObstacle.h"
#include "game/track/Collectable.h"
#include "game/track/Gate.h"
#include "game/track/GuillotineObstacle.h"
#include "game/track/Machine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"

namespace app {

namespace {

// The road's spline the controller runs: the first whose object's name contains "Path".
const platform::Spline* pathOf(const platform::RoadGenerator& road) {
    for (platform::Spline* spline : road.splines())
        if (spline->sceneObject().name().find(RoadManager::kRoadPathName) != std::string::npos) return spline;
    return nullptr;
}

// Half extents of `shape` in its own axes.
glm::vec3 halfExtents(const platform::ColliderShape& shape) {
    using Kind = platform::ColliderShape::Kind;
    switch (shape.kind) {
        case Kind::Box:
            return shape.dims;
        case Kind::Sphere:
            return glm::vec3(shape.dims.x);
        // The capsule's dims hold radius, full height and axis index. Half the height never counts
        // for less than the radius: radius 0.5 with height 2 reaches 1 along the axis, with height
        // 0.6 still 0.5.
        case Kind::Capsule: {
            glm::vec3 half(shape.dims.x);
            half[static_cast<int>(shape.dims.z)] = std::max(shape.dims.x, shape.dims.y * 0.5f);
            return half;
        }
    }
    return glm::vec3(0.0f);
}

}  // namespace

// Items hold indices into swings_, so the two lists must be emptied together.
void TrackSurvey::clear() {
    roadStarts_.clear();
    samples_.clear();
    reachZ_.clear();
    items_.clear();
    swings_.clear();
    length_ = 0.0f;
}

// All splines are checked before anything is stored, so a failure leaves the survey empty and the
// call can simply be repeated later. A level without roads fails too.
bool TrackSurvey::survey(const Level& level) {
    clear();
    std::vector<const platform::Spline*> splines;
    for (const auto& road : level.roads()) {
        const platform::Spline* spline = road ? pathOf(*road.get()) : nullptr;
        if (!spline || !spline->isInitialized()) return false;
        splines.push_back(spline);
    }
    if (splines.empty()) return false;
    for (const platform::Spline* spline : splines) {
        roadStarts_.push_back(length_);
        length_ += spline->length();
    }
    // The extra sample puts one exactly on the end: a length of 10.1 gives 42 samples, the last
    // clamped from 10.25 to 10.1.
    const int count = static_cast<int>(std::ceil(length_ / kStep)) + 1;
    samples_.reserve(count);
    reachZ_.reserve(count);
    size_t road = 0;
    for (int i = 0; i < count; ++i) {
        const float s = std::min(i * kStep, length_);
        while (road + 1 < splines.size() && s > roadStarts_[road + 1]) ++road;
        const float d = s - roadStarts_[road];
        const glm::vec3 t = splines[road]->tangentAtDistance(d);
        Sample sample;
        sample.centre = splines[road]->positionAtDistance(d);
        // The tangent turned a quarter in the ground plane: heading +z gives right = +x. A
        // vertical tangent has no such direction and keeps the default, as normalizing it would
        // divide by zero.
        const glm::vec3 flat(t.z, 0.0f, -t.x);
        if (glm::length(flat) > 1e-6f) sample.right = glm::normalize(flat);
        samples_.push_back(sample);
        // A running maximum keeps this array sorted even where the road dips back in z, which the
        // binary search in distanceAtZ relies on.
        reachZ_.push_back(reachZ_.empty() ? sample.centre.z : std::max(reachZ_.back(), sample.centre.z));
    }
    addItems(level.sceneObject());
    return true;
}

void TrackSurvey::addItems(const platform::SceneObject& root) {
    auto add = [this](Kind kind, const platform::SceneObject& object, bool moving) {
        Item item;
        item.kind = kind;
        item.object = platform::Ref<platform::SceneObject>(const_cast<platform::SceneObject*>(&object));
        item.moving = moving;
        if (measure(object, item.min, item.max)) items_.push_back(item);
    };
    for (Collectable* c : root.getComponentsInChildren<Collectable>(false))
        add(Kind::Cone, c->sceneObject(), false);
    for (Machine* machine : root.getComponentsInChildren<Machine>(false))
        add(Kind::Machine, machine->sceneObject(), false);
    for (Gate* gate : root.getComponentsInChildren<Gate>(false)) {
        if (gate->type() == GateType::Evolve) add(Kind::EvolveGate, gate->sceneObject(), false);
        if (gate->type() == GateType::Sell) add(Kind::SellGate, gate->sceneObject(), false);
    }
    // Obstacles are found by their interface, so every component has to be tried with a cast.
    for (platform::Component* component : root.getComponentsInChildren<platform::Component>(false)) {
        const auto* obstacle = dynamic_cast<const IObstacle*>(component);
        if (!obstacle) continue;
        auto* pendulum = dynamic_cast<GuillotineObstacle*>(component);
        add(Kind::Obstacle, component->sceneObject(),
            !pendulum && obstacle->type() == ObstacleType::Wheelsaw);
        // An object without enabled colliders was not added, and the last item would then be some
        // other object; the swing must not be attached to that one.
        if (!pendulum || items_.empty() || items_.back().object.get() != &component->sceneObject()) continue;
        Swing swing;
        const platform::Transform& t = pendulum->transform();
        swing.pendulum = platform::Ref<GuillotineObstacle>(pendulum);
        swing.pivot = t.position();
        swing.axis = glm::normalize(t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
        // The angle and the corners below belong to the same moment; boxAt turns the corners by
        // the difference from this angle.
        swing.angle = pendulum->angleAt(platform::Time::time());
        glm::vec3 lo, hi;
        measure(component->sceneObject(), lo, hi, &swing.corners);
        items_.back().swing = static_cast<int>(swings_.size());
        swings_.push_back(std::move(swing));
    }
}

// Without an enabled collider, min and max are left untouched.
bool TrackSurvey::measure(const platform::SceneObject& object, glm::vec3& min, glm::vec3& max,
                          std::vector<std::array<glm::vec3, 8>>* corners) {
    bool any = false;
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (platform::Collider* collider : object.getComponentsInChildren<platform::Collider>(false)) {
        if (!collider->enabled()) continue;
        const platform::Transform& t = collider->transform();
        const glm::vec3 centre = t.transformPoint(collider->center);
        const glm::vec3 half = halfExtents(collider->worldShape(t.lossyScale()));
        const glm::mat3 r = glm::mat3_cast(t.rotation());
        glm::vec3 extent(0.0f);
        // Half size of the upright box around a turned one: each axis adds its absolute share.
        // Half extents (2, 1, 1) turned 45 degrees about y reach 0.707 x 2 + 0.707 x 1 = 2.12
        // along x.
        for (int axis = 0; axis < 3; ++axis) extent += glm::abs(r[axis]) * half[axis];
        lo = glm::min(lo, centre - extent);
        hi = glm::max(hi, centre + extent);
        if (corners) {
            std::array<glm::vec3, 8>& box = corners->emplace_back();
            // The three bits of i pick the signs: i = 5 is +x, -y, +z.
            for (int i = 0; i < 8; ++i)
                box[i] = centre + r * (half * glm::vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f,
                                                        i & 4 ? 1.0f : -1.0f));
        }
        any = true;
    }
    if (any) min = lo, max = hi;
    return any;
}

void TrackSurvey::boxAt(const Item& item, float time, glm::vec3& min, glm::vec3& max) const {
    if (item.swing < 0) {
        min = item.min, max = item.max;
        return;
    }
    const Swing& swing = swings_[static_cast<size_t>(item.swing)];
    const GuillotineObstacle* pendulum = swing.pendulum.get();
    // Surveyed at 20 degrees and asked for a time at -10, the corners turn by -30. Once the
    // pendulum is gone, the surveyed pose stands.
    const float turn = pendulum ? pendulum->angleAt(time) - swing.angle : 0.0f;
    const glm::quat r = glm::angleAxis(glm::radians(turn), swing.axis);
    // Starts inside out, so the first corner sets both bounds.
    min = glm::vec3(std::numeric_limits<float>::max());
    max = -min;
    for (const auto& box : swing.corners)
        for (const glm::vec3& corner : box) {
            const glm::vec3 p = swing.pivot + r * (corner - swing.pivot);
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
}

void TrackSurvey::refresh() {
    for (Item& item : items_) {
        const platform::SceneObject* object = item.object.get();
        if (!item.moving || !object) continue;
        glm::vec3 lo, hi;
        // An object that has lost its colliders keeps its last box.
        if (!measure(*object, lo, hi)) continue;
        item.min = glm::min(item.min, lo);
        item.max = glm::max(item.max, hi);
    }
}

float TrackSurvey::trackDistance(int road, float distance) const {
    if (roadStarts_.empty()) return distance;
    // A road index out of range counts as the nearest road. With roads 100 and 80 long, distance 5
    // on road 1 is 105.
    road = std::clamp(road, 0, static_cast<int>(roadStarts_.size()) - 1);
    return roadStarts_[road] + distance;
}

// Needs at least one sample, since the clamp has no valid range without it.
const TrackSurvey::Sample& TrackSurvey::at(float s) const {
    const int i = static_cast<int>(std::lround(s / kStep));
    return samples_[std::clamp(i, 0, static_cast<int>(samples_.size()) - 1)];
}

float TrackSurvey::distanceAtZ(float z) const {
    const auto it = std::lower_bound(reachZ_.begin(), reachZ_.end(), z);
    // Also taken when nothing has been surveyed, as both ends are then equal.
    if (it == reachZ_.begin()) return 0.0f;
    if (it == reachZ_.end()) return length_;
    const size_t i = static_cast<size_t>(it - reachZ_.begin());
    // Between the sample before and this one.
    const float z0 = reachZ_[i - 1], z1 = *it;
    const float f = z1 > z0 ? (z - z0) / (z1 - z0) : 1.0f;
    // With z halfway between samples 4 and 5 this gives 4.5 x 0.25 = 1.125. The last interval may
    // be shorter than kStep, hence the cap at the length.
    return std::min((static_cast<float>(i - 1) + f) * kStep, length_);
}

}  // namespace app
