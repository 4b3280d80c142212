/*
 * Steers the runner through a level by queuing pointer presses, moves and releases in the scripted
 * input. levelLoaded() arms it, beforeFrame() advances a small state machine by one frame, and
 * levelEnded() parks it. While steering, survey() caches where the cones lie along the road
 * splines, wantedCross() picks the next one ahead, and its difference from targetCross_ becomes a
 * drag in pixels. targetCross_ is an estimate that is not read back from the controller, so it
 * must change in step with the moves queued.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/flow/CharacterBuilder.h"
#include "game/flow/CharacterSO.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/RoadManager.h"
#include "game/runner/Character.h"
#include "game/stack/StackSystem.h"
#include "game/track/Collectable.h"
#include "game/utility/AppUtility.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/ScriptedInput.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Screen.h"

namespace app {

namespace {

// Sampling step along a road when placing a point on it, world units.
constexpr float kSampleStep = 0.5f;
// Where the finger presses: the middle of the screen, a third of the way up.
glm::vec2 pressPoint() {
    return {platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f};
}

// Looked up afresh on each call, and null while the game, its builder or the character is not
// there; no steering is done then.
Character* runner() {
    GameManager* game = GameManager::instance();
    CharacterBuilder* builder = game ? game->characterBuilder() : nullptr;
    return builder ? builder->character() : nullptr;
}

// The road's spline the controller runs: the first whose object's name contains "Path".
platform::Spline* pathOf(const platform::RoadGenerator& road) {
    for (platform::Spline* spline : road.splines())
        if (spline->sceneObject().name().find(RoadManager::kRoadPathName) != std::string::npos) return spline;
    return nullptr;
}

}  // namespace

void Autopilot::levelLoaded() {
    if (phase_ == Phase::Steering || phase_ == Phase::Lifted) input_.release(input_.nextFrame(), pointer_);
    phase_ = Phase::Waiting;
    wait_ = kPressDelayFrames;
    targetCross_ = 0.0f;
    // The splines and cones belong to the previous level, so they are dropped and surveyed again
    // on a steering frame that finds the new roads built.
    surveyed_ = false;
    splines_.clear();
    targets_.clear();
    runnerRoad_ = 0;
    runnerDistance_ = 0.0f;
}

void Autopilot::levelEnded() {
    if (phase_ == Phase::Steering) input_.release(input_.nextFrame(), pointer_);
    phase_ = Phase::Done;
}

bool Autopilot::survey() {
    if (surveyed_) return true;
    GameManager* game = GameManager::instance();
    Level* level = game ? game->level() : nullptr;
    if (!level) return false;
    // Gathered in a local list, so a road that is not built yet leaves splines_ untouched and the
    // next steering frame can try again.
    std::vector<platform::Ref<platform::Spline>> splines;
    for (const auto& road : level->roads()) {
        platform::Spline* spline = road ? pathOf(*road.get()) : nullptr;
        if (!spline || !spline->isInitialized()) return false;
        splines.emplace_back(spline);
    }
    splines_ = std::move(splines);
    for (const auto& collectable : level->collectables()) {
        const Collectable* c = collectable.get();
        if (!c) continue;
        RoadPlace best;
        float bestGap = std::numeric_limits<float>::max();
        for (int r = 0; r < static_cast<int>(splines_.size()); ++r) {
            RoadPlace place = placeOn(c->transform().position(), r, 0.0f, splines_[r]->length());
            const float gap = std::abs(place.lateral);
            if (gap < bestGap) bestGap = gap, best = place;
        }
        targets_.push_back({collectable, best});
    }
    // Travel order, road first and then distance, lets wantedCross() stop at the first cone that
    // passes its tests.
    std::sort(targets_.begin(), targets_.end(), [](const Target& a, const Target& b) {
        return a.place.road != b.place.road ? a.place.road < b.place.road
                                            : a.place.distance < b.place.distance;
    });
    surveyed_ = true;
    return true;
}

// Walks the road in steps of kSampleStep and keeps the sample nearest in the ground plane; height
// is ignored. On a straight road the distance is thus good to about a quarter of a unit. A range
// that holds no sample leaves the place at from, with a lateral of 0.
Autopilot::RoadPlace Autopilot::placeOn(const glm::vec3& position, int road, float from, float to) const {
    const platform::Spline& spline = *splines_[road].get();
    RoadPlace place{road, from, 0.0f};
    float best = std::numeric_limits<float>::max();
    for (float d = std::max(0.0f, from); d <= std::min(to, spline.length()) + 1e-3f; d += kSampleStep) {
        const glm::vec3 offset = position - spline.positionAtDistance(d);
        const float gap = offset.x * offset.x + offset.z * offset.z;
        if (gap < best) {
            best = gap;
            const glm::vec3 t = spline.tangentAtDistance(d);
            place.distance = d;
            // The tangent turned by a quarter in the ground plane: on a road along +z, t is (0, 0,
            // 1) and the lateral is offset.x.
            place.lateral = glm::dot(offset, glm::vec3(t.z, 0.0f, -t.x));
        }
    }
    return place;
}

float Autopilot::wantedCross(float current) {
    Character* character = runner();
    RoadManager* roads = RoadManager::instance();
    if (!character || !roads || !character->characterSO()) return current;
    // Follow the runner along its road, from where it was last.
    if (roads->roadIndex() != runnerRoad_) runnerRoad_ = roads->roadIndex(), runnerDistance_ = 0.0f;
    if (runnerRoad_ >= static_cast<int>(splines_.size()) || !splines_[runnerRoad_]) return current;
    // Searching from 2 units behind the last place to 6 ahead keeps the work small and the result
    // near: a runner last seen at 10 is sought between 8 and 16.
    runnerDistance_ = placeOn(character->transform().position(), runnerRoad_, runnerDistance_ - 2.0f,
                              runnerDistance_ + 6.0f)
                          .distance;
    // The front of the row collects first: aim at the first cone beyond it.
    const StackSystem* stack = character->stackSystem();
    // With 3 nodes in the stack the front lies 4 offsets beyond the runner; without a stack it is
    // the runner's own place.
    const float front = runnerDistance_ + (stack ? stack->NODE_Z_OFFSET * (stack->nodeCount() + 1) : 0.0f);
    for (const Target& target : targets_) {
        const Collectable* c = target.collectable.get();
        if (!c || !c->sceneObject().activeInHierarchy()) continue;
        // Distances start again at 0 on each road, so a cone on a later road counts as ahead
        // whatever its distance.
        const bool ahead = target.place.road > runnerRoad_ ||
                           (target.place.road == runnerRoad_ && target.place.distance > front - 0.5f);
        if (!ahead) continue;
        // A lateral of 1 with an hMovementDistance of 4 gives 0.25; a lateral of 3 would give 0.75
        // and is held at 0.5.
        return std::clamp(target.place.lateral / character->characterSO()->hMovementDistance, -0.5f, 0.5f);
    }
    return current;
}

void Autopilot::beforeFrame() {
    const int frame = input_.nextFrame();
    switch (phase_) {
        case Phase::Idle:
        case Phase::Done:
            return;
        case Phase::Waiting:
            // Counts down from 30, so the press goes out on the 30th call after a load.
            if (--wait_ > 0) return;
            pointer_ = pressPoint();
            input_.press(frame, pointer_);
            phase_ = Phase::Steering;
            return;
        case Phase::Lifted:
            pointer_ = pressPoint();
            input_.press(frame, pointer_);
            phase_ = Phase::Steering;
            return;
        case Phase::Steering:
            break;
    }
    Character* character = runner();
    if (!character || !character->characterSO() || !survey()) return;
    // Pixels to steering fraction: the controller's drag factor.
    const float perPixel = 0.016f * character->characterSO()->hSpeed * AppUtility::MOVEMENT_FACTOR();
    if (perPixel <= 0.0f) return;
    float pixels = (wantedCross(targetCross_) - targetCross_) / perPixel;
    // With perPixel at 0.002, a gap of 0.1 asks for 50 pixels and is cut to 40; the other 10
    // follow on the next frame if the aim holds.
    pixels = std::clamp(pixels, -kMaxDragPixels, kMaxDragPixels);
    if (std::abs(pixels) < 0.5f) return;
    const float x = pointer_.x + pixels;
    // A drag that would enter the margin is not sent, and targetCross_ stays as it is, so steering
    // resumes from the same value after the new press.
    if (x < kEdgePixels || x > platform::Screen::width() - kEdgePixels) {
        input_.release(frame, pointer_);
        phase_ = Phase::Lifted;
        return;
    }
    pointer_.x = x;
    input_.move(frame, pointer_);
    targetCross_ = std::clamp(targetCross_ + pixels * perPixel, -0.5f, 0.5f);
}

}  // namespace app
