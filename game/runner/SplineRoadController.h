#pragma once
// SplineRoadController: moves its object (the runner) along the level's roads and sideways by the
// player's drag.
//
// Forward: while forward movement is on (from the first press of a level), the distance along the current
// road grows by speed x time; each frame the object is placed at the road spline's point at that distance,
// facing along its tangent. Reaching the road's length carries the remainder over and reports onSwitchRoad
// (the delegate then calls switchToNextSpline) or, on the level's last road, onEndRoad; that frame places
// nothing. Before the first press the object is held at distanceOffset on the first road.
// Sideways: a drag moves the target fraction _targetCross by diff.x x 0.016 x hSpeed x (1080 / screen
// width), kept in [-0.5, 0.5]; the current fraction _cross follows it through a critically damped spring
// of smoothTime seconds, and the object is offset along its right vector by _cross x hMovementDistance.
//
// A road's spline is the first active spline of its generator whose object's name contains "Path". The
// generator builds its splines on its first update; a controller set up before that waits for the
// spline's built notification.

#include <glm/vec3.hpp>
#include <vector>

#include "game/runner/IActivatable.h"
#include "game/runner/IController.h"
#include "game/runner/InputDelegate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class InputComponent;
class RoadManager;
namespace platform {
class RoadGenerator;
class Spline;
}  // namespace platform

class SplineRoadController : public platform::Component,
                             public IController,
                             public IActivatable,
                             public InputDelegate {
  public:
    // The factor from a horizontal drag in pixels (on a 1080-pixel-wide screen) to the sideways fraction.
    static constexpr float DRAG_FACTOR = 0.016f;
    // The sideways fraction is kept within [-MAX_CROSS, MAX_CROSS] of hMovementDistance.
    static constexpr float MAX_CROSS = 0.5f;

    // IController.
    void initialize(ControllerDelegate& del, const ControlTuple& controlTuple) override;
    void switchToNextSpline() override { switchRoad(); }
    void stop() override { deactivate(); }

    // IActivatable: also (de)activates the input component of the same object.
    void activate() override;
    void deactivate() override;
    bool isActive() const override { return _isActive; }

    // InputDelegate.
    void firstTouch() override;
    void touchDown(const glm::vec3& firstPoint) override;
    void touchUp(const glm::vec3& lastPoint) override;
    void touchHold(const glm::vec3& diff) override;
    void onInputUpdate(float deltaTime) override;

    // The road's spline (see above), also kept as the current one; nullptr when the generator has none.
    platform::Spline* bringSpline(const platform::RoadGenerator* generator);
    // Takes the built spline's length, activates and starts at distanceOffset. Throws std::logic_error
    // when the spline is not built yet.
    void initializeRoad();

    float currentDistance() const { return _currentDistance; }
    float roadLength() const { return _roadLength; }
    float cross() const { return _cross; }
    float targetCross() const { return _targetCross; }
    bool forwardMovementEnabled() const { return _enableForwardMovement; }
    platform::Spline* spline() const;

    void awake() override;
    void onDestroy() override;

  private:
    GELATOWER_REFLECTED(SplineRoadController)
    ControllerDelegate* delegate() const;
    void switchRoad();
    // Places the object on the road; false in a frame that reached the road's end (nothing placed).
    bool calculateVerticalMovement();
    // Smooths the sideways fraction; offsets the object when it was placed in this frame.
    void calculateHorizontalMovement(float deltaTime, bool placed);
    void waitForSpline();
    void stopWaitingForSpline();

    // Construction values; initialize replaces them from the control tuple.
    float _speed = 1.0f;               // world units per second
    float _hSpeed = 1.0f;              // steering factor
    float _hMovementDistance = 20.0f;  // world units
    float _smoothTime = 0.1f;          // seconds
    float _distanceOffset = 3.0f;      // world units along the first road

    platform::Ref<platform::Component> _delegate;  // the ControllerDelegate (the character)
    platform::Ref<platform::RoadGenerator> _generator;
    platform::Ref<platform::Spline> _spline;
    // The road's splines while one is looked for; kept so that the switch to the next road allocates
    // nothing.
    std::vector<platform::Spline*> _candidates;
    platform::Ref<RoadManager> _roadManager;
    platform::Ref<InputComponent> _inputComponent;
    int _builtToken = 0;  // subscription to _spline's built notification while waiting, else 0

    float _roadLength = 0.0f;
    float _currentDistance = 0.0f;
    float _cross = 0.0f;
    float _targetCross = 0.0f;
    glm::vec3 _horizontalOffset{0.0f};
    float _refVelocity = 0.0f;
    bool _isActive = false;
    bool _enableForwardMovement = false;
};
