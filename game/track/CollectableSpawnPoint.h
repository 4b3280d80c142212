#pragma once
// CollectableSpawnPoint: marks a place for a collectable in a level template. No fields, no behaviour.

#include "platform/core/Component.h"

class CollectableSpawnPoint : public platform::Component {
  public:
    ~CollectableSpawnPoint() override;
};
