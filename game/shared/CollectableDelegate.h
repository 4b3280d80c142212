#pragma once
// CollectableDelegate: told by a collectable that it has been touched. Implemented by the runner and by
// the stack node; a collectable calls the nearest implementer among the touching collider's object and
// its ancestors, then destroys itself.

#include "game/shared/ICollectable.h"

class CollectableDelegate {
  public:
    virtual ~CollectableDelegate() = default;
    virtual void onItemCollect(ICollectable& collectable) = 0;
};
