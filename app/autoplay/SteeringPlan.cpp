#include "app/autoplay/SteeringPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"

namespace app {

namespace {

// Reach of the runner's capsule from its axis (0.4) and of a node's box from its centre (0.5), with a
// margin for the steering's error, world units.
constexpr float kRunnerReach = 0.4f + 0.45f;
constexpr float kNodeReach = 0.5f + 0.35f;
// The steering follows the plan this far ahead of the runner (the autopilot's aim): past an obstacle the
// runner starts back into its lanes that much early, so they stay closed to it that much longer, world
// units of track distance.
constexpr float kRunnerLead = 1.5f;
// The blade as it will be met: the runner's capsule (0.4) and a little more across; along the track,
// the rows of contact less the margin kRunnerReach adds beyond the capsule, world units.
constexpr float kBladeCoreReach = 0.4f + 0.1f;
constexpr float kBladeCoreDepth = kRunnerReach - 0.4f - 0.1f;
// The stretch before a blade over which the plan changes lane at most kBladeLaneChange a row, world units
// of track distance (about 1.5 s).
constexpr float kBladeApproach = 18.0f;
// Under a blade the plan is read row by row: the runner at a row stands where the plan has it within
// this much track distance before or after the row (the steering aims 1.5 units ahead, and the controller
// trails its aim by about 0.1 s, 1.2 units), world units.
constexpr float kBladeSlack = 0.5f;
// Half the depth along z of a node's box, plus a margin, world units.
constexpr float kNodeDepth = 0.5f + 0.3f;
// Heights: what starts above a node (1.6 tall) misses the row, above the runner (2.2) misses it too.
constexpr float kNodeTop = 1.7f;
constexpr float kRunnerTop = 2.3f;
// Sideways distance within which a cone is picked (its 0.7 radius and a node's half width, less a
// margin), world units.
constexpr float kConeReach = 1.0f;

// Costs and rewards, in one unit: a cone is worth 12.
constexpr float kConeReward = 12.0f;
constexpr float kPickupReward = 10.0f;
constexpr float kDeathCost = 1.0e5f;   // the runner dies
constexpr float kMarginCost = 2.0e3f;  // the runner passes within the margins of a swinging blade
constexpr float kCutCost = 40.0f;      // a node cut, per node and row
constexpr float kThrowCost = 6.0f;     // each node ahead of a cut one, thrown forward
constexpr float kSoldCost = 25.0f;     // a node sold, per node and row
constexpr float kPassReward = 2.0f;    // a node through a machine or an evolve gate, per row
// A pass under a blade: the blade's sweep over this long around the moment of the pass counts, seconds.
constexpr float kPassSeconds = 0.2f;
// The runner under a blade, row by row: the blade's sweep over this long around the moment the runner
// passes the row counts (a frame and a half either side, for the steering's timing), seconds.
constexpr float kRowPassSeconds = 0.05f;
// Between two of the blade's poses sampled for a row: it moves less than a tenth of a unit in that time
// (at most about 12 units per second), seconds.
constexpr float kRowSampleSeconds = 0.008f;
// Nodes beyond the row's present count that the plan expects to gain (and weighs at a quarter).
constexpr int kExpectedNodes = 3;

}  // namespace

void SteeringPlan::plan(const TrackSurvey& track, const Runner& runner, const std::vector<Pickup>& pickups) {
    track_ = &track;
    runner_ = runner;
    s0_ = runner.s;
    const float horizon = std::clamp(runner.horizon, kRowStep, kHorizon);
    rows_ = std::max(1, static_cast<int>(std::min(horizon, track.length() - runner.s) / kRowStep) + 1);
    lanes_ = 2 * static_cast<int>(std::floor(runner.halfRange / kLaneStep)) + 1;
    const size_t cells = static_cast<size_t>(rows_) * static_cast<size_t>(lanes_);
    // Sized for the longest horizon once, so that later plans reuse the storage.
    const size_t most = static_cast<size_t>(kHorizon / kRowStep + 2) * static_cast<size_t>(lanes_);
    if (cost_.capacity() < most) {
        cost_.reserve(most), value_.reserve(most), step_.reserve(most);
        path_.reserve(static_cast<size_t>(kHorizon / kRowStep + 2));
        slow_.reserve(static_cast<size_t>(kHorizon / kRowStep + 2));
    }
    cost_.assign(cells, 0.0f);
    value_.assign(cells, 0.0f);
    step_.assign(cells, 0);
    path_.assign(static_cast<size_t>(rows_), 0.0f);
    slow_.assign(static_cast<size_t>(rows_), 0);

    unsigned index = 0;
    for (const TrackSurvey::Item& item : track.items())
        if (++index, item.object) addItem(item, index);
    for (const Pickup& pickup : pickups) addCone(pickup.position, pickup.position, kPickupReward);

    const float half = static_cast<float>(lanes_ / 2);
    const int start =
        static_cast<int>(std::lround(std::clamp(runner.lateral / kLaneStep, -half, half) + half));
    solve(start);
}

float SteeringPlan::lateralAt(float s) const {
    if (rows_ == 0) return 0.0f;
    const int row = static_cast<int>(std::lround((s - s0_) / kRowStep));
    return path_[static_cast<size_t>(std::clamp(row, 0, rows_ - 1))];
}

void SteeringPlan::addWorldSpan(int row, float x0, float x1, float cost) {
    if (row < 0 || row >= rows_) return;
    const TrackSurvey::Sample& here = track_->at(s0_ + row * kRowStep);
    // The road runs along +z here, so its right vector points along +x: offsets map to world x.
    const float rx = std::max(here.right.x, 0.2f);
    const float lat0 = (x0 - here.centre.x) / rx, lat1 = (x1 - here.centre.x) / rx;
    const float half = static_cast<float>(lanes_ / 2);
    const int first = std::max(0, static_cast<int>(std::ceil(lat0 / kLaneStep + half)));
    const int last = std::min(lanes_ - 1, static_cast<int>(std::floor(lat1 / kLaneStep + half)));
    float* cells = cost_.data() + static_cast<size_t>(row) * static_cast<size_t>(lanes_);
    for (int lane = first; lane <= last; ++lane) cells[lane] += cost;
}

void SteeringPlan::addRows(float s0, float s1, float x0, float x1, float cost) {
    const int first = static_cast<int>(std::floor((s0 - s0_) / kRowStep));
    const int last = static_cast<int>(std::ceil((s1 - s0_) / kRowStep));
    for (int row = std::max(first, 0); row <= std::min(last, rows_ - 1); ++row)
        addWorldSpan(row, x0, x1, cost);
}

void SteeringPlan::addCone(const glm::vec3& min, const glm::vec3& max, float reward) {
    const float x = (min.x + max.x) * 0.5f, z = (min.z + max.z) * 0.5f;
    // Node 0 reaches it first (the runner behind it collects the same cone), easing one stage behind.
    const float s = track_->distanceAtZ(z - runner_.rowLead) - runner_.lagPerNode;
    const int row = static_cast<int>(std::lround((s - s0_) / kRowStep));
    addWorldSpan(row, x - kConeReach, x + kConeReach, -reward);
}

void SteeringPlan::boxWhen(const TrackSurvey::Item& item, float s, glm::vec3& min, glm::vec3& max, float s1,
                           float seconds, float step) const {
    if (item.swing < 0) {
        min = item.min, max = item.max;
        return;
    }
    // The blade over the moments the runner passes s to s1, give or take half of `seconds`.
    const float speed = std::max(runner_.speed, 0.1f);
    const float from = runner_.time + (s - s0_) / speed - seconds * 0.5f;
    const float to = runner_.time + (std::max(s1, s) - s0_) / speed + seconds * 0.5f;
    const int samples = std::clamp(static_cast<int>(std::ceil((to - from) / step - 1e-3f)) + 1, 2, 64);
    min = glm::vec3(std::numeric_limits<float>::max());
    max = -min;
    for (int k = 0; k < samples; ++k) {
        glm::vec3 lo, hi;
        track_->boxAt(item, from + (to - from) * static_cast<float>(k) / static_cast<float>(samples - 1), lo,
                      hi);
        min = glm::min(min, lo);
        max = glm::max(max, hi);
    }
}

void SteeringPlan::addBladeRows(const TrackSurvey::Item& item, float s0, float s1, const glm::vec3& shift) {
    // Row by row: the blade where it is while the runner passes that row, not its whole sweep over the
    // pass, so that a runner can pass beside it as it swings away. Two layers: the blade as it will be
    // met (the runner's own reach, the row's own moment) kills; the blade with the margins for the
    // steering's errors (a row standing for the runner anywhere within kBladeSlack of it, the moment
    // give or take kRowPassSeconds / 2, kRunnerReach across) costs kMarginCost, so that where every way
    // past enters the margins the plan still takes the way that keeps furthest from the blade.
    const int first = std::max(static_cast<int>(std::floor((s0 - kBladeSlack - s0_) / kRowStep)), 0);
    const int last = std::min(static_cast<int>(std::ceil((s1 + kBladeSlack - s0_) / kRowStep)), rows_ - 1);
    // On the way to the blade the plan changes lane only as fast as the runner follows it.
    const int approach = std::max(static_cast<int>(std::floor((s0 - kBladeApproach - s0_) / kRowStep)), 0);
    for (int row = approach; row <= last; ++row) slow_[static_cast<size_t>(row)] = 1;
    for (int row = first; row <= last; ++row) {
        const float s = s0_ + static_cast<float>(row) * kRowStep;
        glm::vec3 min, max;
        boxWhen(item, std::clamp(s - kBladeSlack, s0, s1), min, max, std::clamp(s + kBladeSlack, s0, s1),
                kRowPassSeconds, kRowSampleSeconds);
        min += shift, max += shift;
        if (min.y < kRunnerTop) addWorldSpan(row, min.x - kRunnerReach, max.x + kRunnerReach, kMarginCost);
        if (s < s0 + kBladeCoreDepth || s > s1 - kBladeCoreDepth) continue;
        boxWhen(item, s - kRowStep * 0.5f, min, max, s + kRowStep * 0.5f, kRowSampleSeconds * 2.0f,
                kRowSampleSeconds);
        min += shift, max += shift;
        if (min.y < kRunnerTop)
            addWorldSpan(row, min.x - kBladeCoreReach, max.x + kBladeCoreReach, kDeathCost - kMarginCost);
    }
}

float SteeringPlan::misreadAt(unsigned index, float z) const {
    if (runner_.misread <= 0.0f) return 0.0f;
    const float ahead = z - track_->at(s0_).centre.z;
    const float far = std::clamp((ahead - kMisreadNear) / (kMisreadFar - kMisreadNear), 0.0f, 1.0f);
    // A hash of the seed and the item's number, spread evenly over [-1, 1].
    unsigned h = (index + 1u) * 0x9E3779B1u ^ runner_.misreadSeed * 0x85EBCA77u;
    h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12;
    const float unit = static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
    return unit * runner_.misread * far;
}

void SteeringPlan::addItem(const TrackSurvey::Item& item, unsigned index) {
    using Kind = TrackSurvey::Kind;
    const float runnerZ = track_->at(s0_).centre.z;
    // Everything wholly behind the runner is past.
    if (item.max.z < runnerZ - kNodeDepth) return;
    const glm::vec3 shift(misreadAt(index, item.min.z), 0.0f, 0.0f);
    if (item.kind == Kind::Cone) {
        addCone(item.min + shift, item.max + shift, kConeReward);
        return;
    }
    glm::vec3 min, max;
    if (item.kind == Kind::Obstacle) {
        const float s0 = track_->distanceAtZ(item.min.z - kRunnerReach);
        const float s1 = track_->distanceAtZ(item.max.z + kRunnerReach);
        if (item.swing >= 0) {
            addBladeRows(item, s0, s1, shift);
        } else {
            const float mid = (s0 + s1) * 0.5f;
            boxWhen(item, mid, min, max, mid, kPassSeconds, kPassSeconds / 4.0f);
            min += shift, max += shift;
            if (min.y < kRunnerTop)
                addRows(s0, s1 + kRunnerLead, min.x - kRunnerReach, max.x + kRunnerReach, kDeathCost);
        }
    }

    // The nodes meet it one after the other, front first; for each, the rows where the root stood when
    // that node's place across the road was decided.
    const int nodes = runner_.nodes + kExpectedNodes;
    for (int j = 0; j < nodes; ++j) {
        const float ahead = runner_.rowLead + runner_.nodeSpacing * static_cast<float>(j);
        const float lag = runner_.lagPerNode * static_cast<float>(j + 1);
        const float blur = runner_.blurPerNode * std::sqrt(static_cast<float>(j + 1));
        const float meet0 = track_->distanceAtZ(item.min.z - kNodeDepth - ahead);
        const float meet1 = track_->distanceAtZ(item.max.z + kNodeDepth - ahead);
        const float s0 = meet0 - lag - blur, s1 = meet1 - lag + blur;
        if (meet1 < s0_) break;  // this node and the ones after it passed already
        const float meet = (meet0 + meet1) * 0.5f;
        boxWhen(item, meet, min, max, meet, kPassSeconds, kPassSeconds / 4.0f);
        min += shift, max += shift;
        if (item.kind == Kind::Obstacle && min.y >= kNodeTop) continue;
        const float weight = j < runner_.nodes ? 1.0f : 0.25f;
        switch (item.kind) {
            case Kind::Obstacle:
                addRows(
                    s0, s1, min.x - kNodeReach, max.x + kNodeReach,
                    weight * (kCutCost + kThrowCost * static_cast<float>(std::max(runner_.nodes - j, 0))));
                break;
            case Kind::SellGate:
                addRows(s0, s1, min.x - kNodeReach, max.x + kNodeReach, weight * kSoldCost);
                break;
            case Kind::Machine:
            case Kind::EvolveGate:
                // Only the part a whole node fits in counts; a gate across the whole road changes nothing.
                addRows(s0, s1, min.x + kNodeReach, max.x - kNodeReach, -weight * kPassReward);
                break;
            case Kind::Cone:
                break;
        }
    }
}

void SteeringPlan::solve(int startLane) {
    const size_t lanes = static_cast<size_t>(lanes_);
    // From the last row back: the cheapest way on from each cell.
    for (int lane = 0; lane < lanes_; ++lane)
        value_[(rows_ - 1) * lanes + lane] = cost_[(rows_ - 1) * lanes + lane];
    for (int row = rows_ - 2; row >= 0; --row) {
        const float* next = value_.data() + (row + 1) * lanes;
        for (int lane = 0; lane < lanes_; ++lane) {
            float best = std::numeric_limits<float>::max();
            int bestStep = 0;
            // Staying first, then the smaller changes, so that ties keep the runner steady.
            const int most = slow_[static_cast<size_t>(row)] ? kBladeLaneChange : kMaxLaneChange;
            for (int k = 0; k <= 2 * most; ++k) {
                const int d = (k + 1) / 2 * (k % 2 ? -1 : 1);
                const int to = lane + d;
                if (to < 0 || to >= lanes_) continue;
                const float v = next[to] + kLaneChangeCost * static_cast<float>(std::abs(d));
                if (v < best - 1e-4f) best = v, bestStep = d;
            }
            value_[row * lanes + lane] = cost_[row * lanes + lane] + best;
            step_[row * lanes + lane] = static_cast<signed char>(bestStep);
        }
    }
    const int half = lanes_ / 2;
    int lane = startLane;
    for (int row = 0; row < rows_; ++row) {
        path_[static_cast<size_t>(row)] = static_cast<float>(lane - half) * kLaneStep;
        lane = std::clamp(lane + step_[row * lanes + lane], 0, lanes_ - 1);
    }
}

}  // namespace app
