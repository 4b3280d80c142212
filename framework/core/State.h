#pragma once
// State: base of concrete states; the three steps do nothing unless overridden. The owner outlives its
// states (it holds them).

#include "framework/core/IFSM.h"
#include "framework/core/IState.h"

namespace Morv::AI {

class State : public IState {
  public:
    State(int stateId, IFSM& owner) : _stateId(stateId), _owner(&owner) {}

    int stateID() const override { return _stateId; }
    void onEnter() override {}
    void onExit() override {}
    void onUpdate() override {}

  protected:
    IFSM& owner() const { return *_owner; }

  private:
    int _stateId;
    IFSM* _owner;
};

}  // namespace Morv::AI
