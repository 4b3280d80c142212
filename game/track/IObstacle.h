#pragma once
// IObstacle: how an obstacle describes itself to what it touches. Nothing in the game reads the members.

#include "game/track/ObstacleType.h"

class IObstacle {
  public:
    virtual ~IObstacle() = default;
    virtual float value() const = 0;
    virtual ObstacleType type() const = 0;
};
