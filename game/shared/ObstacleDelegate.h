#pragma once
// ObstacleDelegate: told by an obstacle that it has been touched. Implemented by the runner and by the
// stack node; an obstacle calls the nearest implementer among the touching collider's object and its
// ancestors, on every contact.

#include "game/shared/IObstacle.h"

class ObstacleDelegate {
  public:
    virtual ~ObstacleDelegate() = default;
    virtual void onObstacleInteract(IObstacle& obstacle) = 0;
};
