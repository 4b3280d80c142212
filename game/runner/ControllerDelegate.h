#pragma once
// ControllerDelegate: what a road controller reports to the object it moves (the runner character).
// Implementers are components: the controller holds them by handle.

class ControllerDelegate {
  public:
    virtual ~ControllerDelegate() = default;
    // The player's first press since the controller was (re)activated.
    virtual void onFirstTouch() = 0;
    // A press: forward motion is on.
    virtual void onMoving() = 0;
    // A release: steering stops changing; forward motion goes on.
    virtual void onIdle() = 0;
    // The end of a road that is not the level's last.
    virtual void onSwitchRoad() = 0;
    // The end of the level's last road.
    virtual void onEndRoad() = 0;
};
