/*
 * Defines the destructor out of line and registers the class with Obstacle as its base and no
 * fields of its own.
 */
#include "game/track/SpikeObstacle.h"

#include "platform/reflection/Reflect.h"

SpikeObstacle::~SpikeObstacle() = default;

GELATOWER_REFLECT(SpikeObstacle, Obstacle) {}
