#pragma once
// ProductionMachine: a machine of any other kind (a cherry press, say). It adds nothing to Machine;
// the class names the kind of machine in content.

#include "game/track/Machine.h"

class ProductionMachine : public Machine {
  public:
    ~ProductionMachine() override;
};
