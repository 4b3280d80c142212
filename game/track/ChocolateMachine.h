#pragma once
// ChocolateMachine: the machine that pours chocolate. It adds nothing to Machine; the class names
// the kind of machine in content.

#include "game/track/Machine.h"

class ChocolateMachine : public Machine {
  public:
    ~ChocolateMachine() override;
};
