#pragma once
// IController: a controller that moves its object along the level's roads and reports to a delegate.

class ControllerDelegate;

// The movement settings a controller takes, in this order (the runner's CharacterSO fields).
struct ControlTuple {
    float speed;              // forward speed along the road, world units per second
    float hSpeed;             // steering factor applied to horizontal drag
    float hMovementDistance;  // sideways width in world units: the offset is the sideways fraction times this
    float smoothTime;         // smoothing time of the sideways motion, seconds
    float distanceOffset;     // start distance along the first road, world units
};

class IController {
  public:
    virtual ~IController() = default;
    // Takes the settings and the delegate (a component, held by handle), attaches to the level's current
    // road and starts.
    virtual void initialize(ControllerDelegate& del, const ControlTuple& controlTuple) = 0;
    // Attaches to the next road of the level, keeping the distance carried over from the last one.
    virtual void switchToNextSpline() = 0;
    virtual void stop() = 0;
};
