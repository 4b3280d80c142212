#pragma once
// IObstacle: what an obstacle tells whatever it touched. Nothing in the game reads the members; they
// describe the obstacle to its delegates.

#include "game/shared/ObstacleType.h"

class IObstacle {
  public:
    virtual ~IObstacle() = default;
    virtual float value() const = 0;
    virtual ObstacleType type() const = 0;
};
