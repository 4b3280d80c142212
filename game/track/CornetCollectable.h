#pragma once
// CornetCollectable: the cone collectable class; the kind (Cornet, Evolve1, Evolve2) is authored.

#include "game/track/Collectable.h"

class CornetCollectable : public Collectable {
  public:
    ~CornetCollectable() override;
};
