/*
 * Moves an object along a chain of road splines without an update of its own: the input
 * component's callbacks bring both the steering and the tick of each frame, so deactivating that
 * component also halts the movement. Setup looks up the current road's spline and starts on it at
 * once, or when the spline reports that it is built. Each tick then advances the distance, places
 * the object on the spline and adds the sideways offset. At a road's end the delegate is told, and
 * it may switch to the next road from inside that call.
 */
#include "game/runner/SplineRoadController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/utility/MathExtension.h"
#include "game/flow/RoadManager.h"
#include "game/runner/ControllerDelegate.h"
#include "game/runner/InputComponent.h"
#include "game/utility/AppUtility.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"

// No authored fields: initialize sets everything from the character's settings.
GELATOWER_REFLECT(SplineRoadController, platform::Component) {}

namespace {

bool followable(const platform::Spline* spline) {
    return spline && spline->isInitialized();
}

}  // namespace

// initialize and activate reach the input component through this handle, so awake has to run
// before them.
void SplineRoadController::awake() {
    _inputComponent = getComponent<InputComponent>();
}

void SplineRoadController::onDestroy() {
    stopWaitingForSpline();
}

platform::Spline* SplineRoadController::spline() const {
    return _spline.get();
}

// A cross cast: the handle stores the delegate as a component, while the callbacks need its other
// base. An empty handle gives nullptr, which the callers test for.
ControllerDelegate* SplineRoadController::delegate() const {
    return dynamic_cast<ControllerDelegate*>(_delegate.get());
}

void SplineRoadController::initialize(ControllerDelegate& del, const ControlTuple& controlTuple) {
    // Checked before any field is written, so a rejected delegate leaves the earlier setup as it
    // was.
    auto* owner = dynamic_cast<platform::Component*>(&del);
    if (!owner)
        throw std::invalid_argument("[SplineRoadController::initialize] The delegate must be a component!");
    _speed = controlTuple.speed;
    _hSpeed = controlTuple.hSpeed;
    _hMovementDistance = controlTuple.hMovementDistance;
    _smoothTime = controlTuple.smoothTime;
    _distanceOffset = controlTuple.distanceOffset;
    _delegate = owner;

    // Has to come before bringSpline replaces _spline, because the old subscription is removed
    // through that handle.
    stopWaitingForSpline();
    _roadManager = RoadManager::instance();
    RoadManager* roads = _roadManager.get();
    _generator = roads ? roads->bringCurrentRoad() : nullptr;
    platform::Spline* path = bringSpline(_generator.get());
    if (!path) {
        platform::Log::error(
            "[SplineRoadController::initialize] The current road has no spline named with \"{0}\"!",
            RoadManager::kRoadPathName);
    } else if (path->isInitialized()) {
        initializeRoad();
    } else {
        waitForSpline();
    }
    _enableForwardMovement = false;
    if (InputComponent* input = _inputComponent.get()) input->initialize(*this);
}

platform::Spline* SplineRoadController::bringSpline(const platform::RoadGenerator* generator) {
    _spline = nullptr;
    if (!generator) return nullptr;
    generator->splines(_candidates);
    for (platform::Spline* candidate : _candidates)
        if (candidate->sceneObject().name().find(RoadManager::kRoadPathName) != std::string::npos) {
            _spline = candidate;
            return candidate;
        }
    return nullptr;
}

void SplineRoadController::initializeRoad() {
    platform::Spline* path = _spline.get();
    if (!followable(path))
        throw std::logic_error("[Controller::initializeRoad] Road generator is not initialized yet!");
    _roadLength = path->length();
    activate();
    _cross = 0.0f;
    _targetCross = 0.0f;
    // The spring's velocity goes with the fraction it moved: a level starts at rest in the middle.
    _refVelocity = 0.0f;
    _currentDistance = _distanceOffset;
    // When the built notification made this call, the subscription ends here, so another
    // notification would not start the road over. Otherwise the token is already 0 and nothing
    // happens.
    stopWaitingForSpline();
}

void SplineRoadController::waitForSpline() {
    // Owned by this controller: the connection goes with it.
    _builtToken = _spline->built().subscribe(*this, [this] { initializeRoad(); });
}

void SplineRoadController::stopWaitingForSpline() {
    if (_builtToken == 0) return;
    if (platform::Spline* path = _spline.get()) path->built().unsubscribe(_builtToken);
    _builtToken = 0;
}

// Leaves _currentDistance alone: it already holds the remainder carried over from the finished
// road.
void SplineRoadController::switchRoad() {
    RoadManager* roads = _roadManager.get();
    if (!roads) return;
    _generator = roads->bringNextRoad();
    platform::Spline* path = bringSpline(_generator.get());
    _roadLength = path ? path->length() : 0.0f;
}

void SplineRoadController::activate() {
    _isActive = true;
    if (InputComponent* input = _inputComponent.get()) input->activate();
}

void SplineRoadController::deactivate() {
    _isActive = false;
    if (InputComponent* input = _inputComponent.get()) input->deactivate();
}

void SplineRoadController::firstTouch() {
    if (ControllerDelegate* del = delegate()) del->onFirstTouch();
}

void SplineRoadController::touchDown(const glm::vec3&) {
    _enableForwardMovement = true;
    if (ControllerDelegate* del = delegate()) del->onMoving();
}

// Forward movement stays on after a release; only initialize clears the flag.
void SplineRoadController::touchUp(const glm::vec3&) {
    if (ControllerDelegate* del = delegate()) del->onIdle();
}

void SplineRoadController::touchHold(const glm::vec3& diff) {
    // With hSpeed 0.1 on a 1080-pixel-wide screen, a drag of 100 pixels adds 100 x 0.016 x 0.1 =
    // 0.16, which is 1.12 world units at an hMovementDistance of 7.
    _targetCross += diff.x * DRAG_FACTOR * _hSpeed * AppUtility::MOVEMENT_FACTOR();
    // Limiting the target itself keeps a drag beyond the edge from piling up, so the first
    // movement back steers at once.
    _targetCross = std::clamp(_targetCross, -MAX_CROSS, MAX_CROSS);
}

void SplineRoadController::onInputUpdate(float deltaTime) {
    if (_enableForwardMovement) _currentDistance += _speed * deltaTime;
    // Without a built path there is nothing to follow (an authoring error, logged by initialize).
    if (!followable(_spline.get())) return;
    // The order matters: the sideways step reads the position and the right vector that this call
    // has just set.
    bool placed = calculateVerticalMovement();
    calculateHorizontalMovement(deltaTime, placed);
}

bool SplineRoadController::calculateVerticalMovement() {
    if (_currentDistance >= _roadLength) {
        // Wrapped before the delegate is called, since switching roads replaces _roadLength:
        // distance 103 on a road of length 100 leaves 3. A zero length is kept away from fmod,
        // which would return NaN.
        _currentDistance = _roadLength > 0.0f ? std::fmod(_currentDistance, _roadLength) : 0.0f;
        if (ControllerDelegate* del = delegate()) {
            RoadManager* roads = _roadManager.get();
            if (!roads || roads->isEndOfRoad())
                del->onEndRoad();
            else
                del->onSwitchRoad();
        }
        return false;
    }
    platform::Spline& path = *_spline;
    platform::Transform& own = transform();
    glm::vec3 point = path.positionAtDistance(_currentDistance);
    // Setting the position afresh from the spline drops the previous frame's sideways offset, so
    // offsets do not add up.
    own.setPosition(point);
    own.lookAt(point + path.tangentAtDistance(_currentDistance));
    return true;
}

void SplineRoadController::calculateHorizontalMovement(float deltaTime, bool placed) {
    // Runs even when nothing was placed, so the spring loses no time at a road's end. The infinite
    // limit leaves its speed uncapped.
    _cross = Morv::Math::MathExtension::smoothDamp(_cross, _targetCross, _refVelocity, _smoothTime,
                                                   std::numeric_limits<float>::infinity(), deltaTime);
    platform::Transform& own = transform();
    _horizontalOffset = (own.right() * _cross) * _hMovementDistance;
    // In a frame that reached the end of a road the object still stands where the last frame put it, offset
    // included: adding the offset again would throw it sideways for a frame.
    if (placed) own.setPosition(own.position() + _horizontalOffset);
}
