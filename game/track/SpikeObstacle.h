#pragma once
// SpikeObstacle: spikes on the road. It adds nothing to Obstacle; the class names the hazard in content.

#include "game/track/Obstacle.h"

class SpikeObstacle : public Obstacle {
  public:
    ~SpikeObstacle() override;
};
