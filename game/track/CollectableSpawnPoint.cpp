/*
 * Registers the marker for reflection, so that level templates can carry it.
 */
#include "game/track/CollectableSpawnPoint.h"

#include "platform/reflection/Reflect.h"

CollectableSpawnPoint::~CollectableSpawnPoint() = default;

GELATOWER_REFLECT(CollectableSpawnPoint, platform::Component) {}
