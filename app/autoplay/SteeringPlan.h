#pragma once
// SteeringPlan: where across the road the runner should be over the stretch ahead, chosen as a player
// who knows the row would choose it.
//
// The stretch ahead is a grid: rows every kRowStep units of track distance from the runner, lanes every
// kLaneStep units across the road's reachable width. Each cell costs what passing it costs (a dead
// runner, nodes cut or sold) or earns (a cone, nodes through a machine or an evolve gate); a dynamic
// programme finds the cheapest path from the runner's lane that changes lane by at most kMaxLaneChange
// per row (kBladeLaneChange on the way to a swinging blade). The row is not rigid: node j stands
// NODE_Z_OFFSET x j further along +z than the root and its sideways place is the root's of (j + 1) x lag
// units of travel earlier (every node eases towards the one behind it once per frame), blurred more for nodes
// further out. So what node j meets at world z is decided by where the runner was when it stood well behind
// that z; the costs of the row are laid on those earlier cells.
//
// The buffers are sized for the largest grid once, so planning allocates nothing after the first time.

#include <vector>

#include "app/autoplay/TrackSurvey.h"

namespace app {

class SteeringPlan {
  public:
    static constexpr float kRowStep = 0.5f;    // world units of track distance
    static constexpr float kLaneStep = 0.25f;  // world units across the road
    static constexpr float kHorizon = 150.0f;  // world units ahead
    static constexpr int kMaxLaneChange = 2;   // lanes per row
    // Lanes per row on the way to a swinging blade: as fast as the runner follows the plan, which it
    // must do closely there.
    static constexpr int kBladeLaneChange = 1;
    static constexpr float kLaneChangeCost = 0.3f;  // per lane changed

    // The runner and its row as the plan needs them.
    struct Runner {
        float s = 0.0f;            // track distance
        float lateral = 0.0f;      // current offset to the right of the centre, world units
        float halfRange = 3.5f;    // the furthest offset the controller allows, world units
        int nodes = 0;             // nodes in the row
        float rowLead = 1.6f;      // world z from the runner to node 0
        float nodeSpacing = 1.8f;  // world z between nodes
        float lagPerNode = 0.6f;   // track distance by which each node lags the one behind it sideways
        float blurPerNode = 0.0f;  // growth of that lag's spread, world units per sqrt(node)
        float speed = 12.0f;       // forward speed, world units per second
        float time = 0.0f;         // game time now, seconds
        // How far ahead the plan looks, world units of track distance (a person reads less of the road).
        float horizon = kHorizon;
        // A person's misreading of the far road: each track object is seen up to this far sideways from
        // its place when it is kMisreadFar or more ahead, the error shrinking to none kMisreadNear ahead;
        // world units. Each object's error is its own, drawn from `misreadSeed`.
        float misread = 0.0f;
        unsigned misreadSeed = 0;
    };

    static constexpr float kMisreadNear = 12.0f;  // world units ahead
    static constexpr float kMisreadFar = 40.0f;   // world units ahead

    // A place the runner should pick up: a thrown node lying on the road.
    struct Pickup {
        glm::vec3 position{0.0f};
    };

    void plan(const TrackSurvey& track, const Runner& runner, const std::vector<Pickup>& pickups);
    bool planned() const { return rows_ > 0; }
    // The planned offset at track distance `s` (the nearest row; the last one beyond the plan).
    float lateralAt(float s) const;
    // The track distance of the plan's first row and its offsets, one per kRowStep (for keeping a plan).
    float start() const { return s0_; }
    const std::vector<float>& path() const { return path_; }

  private:
    // Cost helpers: add `cost` to the lanes whose runner world x lies in [x0, x1] on row `row`.
    void addWorldSpan(int row, float x0, float x1, float cost);
    void addRows(float s0, float s1, float x0, float x1, float cost);
    void addItem(const TrackSurvey::Item& item, unsigned index);
    // The sideways error, world x, with which the item number `index` whose near edge is at world z is read.
    float misreadAt(unsigned index, float z) const;
    // The item's box while the runner passes track distance `s` to `s1`, give or take half of `seconds`,
    // its poses sampled every `step` seconds (a swinging blade's moves with time; any other's is its
    // surveyed box).
    void boxWhen(const TrackSurvey::Item& item, float s, glm::vec3& min, glm::vec3& max, float s1,
                 float seconds, float step) const;
    // The runner's death cost of a swinging blade whose rows of contact run from s0 to s1.
    void addBladeRows(const TrackSurvey::Item& item, float s0, float s1, const glm::vec3& shift);
    void addCone(const glm::vec3& min, const glm::vec3& max, float reward);
    void solve(int startLane);

    const TrackSurvey* track_ = nullptr;
    Runner runner_;
    float s0_ = 0.0f;  // track distance of row 0
    int rows_ = 0;
    int lanes_ = 0;
    std::vector<float> cost_;        // rows_ x lanes_
    std::vector<float> value_;       // cheapest cost from a cell to the end
    std::vector<signed char> step_;  // lane change taken from a cell
    std::vector<float> path_;        // planned offset per row
    std::vector<char> slow_;         // per row: on the way to a blade (kBladeLaneChange)
};

}  // namespace app
