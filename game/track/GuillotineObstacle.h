#pragma once
// GuillotineObstacle: a swinging blade. Every frame the local z Euler angle of its object becomes
// sin(_angularSpeedInRadiance * game time) * _angle, the x and y angles kept: with the defaults a swing
// between -45 and +45 degrees every 2 seconds, +45 at 0.5 s and -45 at 1.5 s. Put it on the pivot that
// carries the blade and its trigger collider, so the collider swings with the blade.

#include <cmath>

#include "game/track/Obstacle.h"

class GuillotineObstacle : public Obstacle {
  public:
    // The local z Euler angle, degrees, the blade has at game time `time` seconds: what update() sets, and
    // what anyone timing a pass under the blade can look ahead with.
    float angleAt(float time) const { return std::sin(_angularSpeedInRadiance * time) * _angle; }

    void awake() override;
    void update() override;

  private:
    GELATOWER_REFLECTED(GuillotineObstacle);

    float _angularSpeed = 180.0f;  // degrees per second of the swing's phase
    float _angle = 45.0f;          // degrees either side
    float _angularSpeedInRadiance = 0.0f;
};
