#pragma once
// ICollectable: what a collectable tells whoever picks it up.
//
// COLLECTABLE_PICKED carries an ICollectable* as its payload. The collectable destroys itself right after
// the pick-up, so the pointer is valid during the delivery only: read `type` there, keep nothing.

#include "game/shared/CollectableType.h"

class ICollectable {
  public:
    virtual ~ICollectable() = default;
    // Authored worth of the item; nothing in the game reads it.
    virtual float value() const = 0;
    // Decides the stack node the collectable becomes.
    virtual CollectableType type() const = 0;
};
