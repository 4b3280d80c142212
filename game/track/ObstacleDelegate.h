#pragma once
// ObstacleDelegate: told by an obstacle that it has been touched, on every reported contact. Implemented
// by the runner and by the stack node.

#include "game/track/IObstacle.h"

class ObstacleDelegate {
  public:
    virtual ~ObstacleDelegate() = default;
    virtual void onObstacleInteract(IObstacle& obstacle) = 0;
};
