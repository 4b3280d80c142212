#pragma once
// EvolveGateDelegate: told by an evolve gate that it has been passed, once per gate. Implemented by the
// stack node. The table is the gate's; the node evolves by its own.

#include <memory>

class EvolveGateSO;

class EvolveGateDelegate {
  public:
    virtual ~EvolveGateDelegate() = default;
    virtual void onInteractWithEvolveGate(const std::shared_ptr<EvolveGateSO>& evolveGateSO) = 0;
};
