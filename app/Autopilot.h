#pragma once
// Autopilot: plays a level through the scripted pointer only, as a player's finger would. After a level
// loads it waits half a second, presses in the lower part of the screen (the first touch starts the
// runner) and from then on drags sideways toward the cones ahead: it keeps its own account of the
// steering the drags ask for (the road controller's target, which a level load puts back to the
// centre), aims that at the road-relative offset of the nearest cone ahead of the front of the row,
// and lifts and re-presses the finger in the middle of the screen when a drag would leave it. When the
// level ends (or the runner dies) it lifts the finger and stops.

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class ScriptedInput;
class Spline;
}  // namespace platform
class Collectable;

namespace app {

class Autopilot {
  public:
    // Frames between a level load and the first press (0.5 s at 60 frames per second).
    static constexpr int kPressDelayFrames = 30;
    // Largest sideways drag of one frame, pixels.
    static constexpr float kMaxDragPixels = 40.0f;
    // Distance kept from the screen's sides, pixels.
    static constexpr float kEdgePixels = 8.0f;

    explicit Autopilot(platform::ScriptedInput& input) : input_(input) {}

    // A level was loaded: start over.
    void levelLoaded();
    // The level ended (or the runner died): lift the finger and stop steering.
    void levelEnded();
    // Before each frame: queues this frame's pointer events.
    void beforeFrame();

  private:
    enum class Phase { Idle, Waiting, Steering, Lifted, Done };

    // Where a cone lies along the roads: road index, distance along it, sideways offset (world units,
    // + to the right of the direction of travel).
    struct RoadPlace {
        int road = -1;
        float distance = 0.0f;
        float lateral = 0.0f;
    };
    struct Target {
        platform::Ref<Collectable> collectable;
        RoadPlace place;
    };

    // The level's road splines and its cones placed along them; false until every spline is built.
    bool survey();
    RoadPlace placeOn(const glm::vec3& position, int road, float from, float to) const;
    // The steering fraction (-0.5 .. 0.5) that brings the row onto the next cone ahead; `current` when
    // there is none.
    float wantedCross(float current);

    platform::ScriptedInput& input_;
    Phase phase_ = Phase::Idle;
    int wait_ = 0;
    glm::vec2 pointer_{0.0f};
    // The controller's steering target as the drags so far set it, a fraction of its sideways range.
    float targetCross_ = 0.0f;
    bool surveyed_ = false;
    std::vector<platform::Ref<platform::Spline>> splines_;
    std::vector<Target> targets_;
    // The runner's last place along the current road.
    int runnerRoad_ = 0;
    float runnerDistance_ = 0.0f;
};

}  // namespace app
