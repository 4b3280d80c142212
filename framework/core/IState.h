#pragma once
// IState: one state of a state machine, identified by an integer ID (in practice an enumeration value).

namespace Morv::AI {

class IState {
  public:
    virtual ~IState() = default;
    virtual void onEnter() = 0;
    virtual void onExit() = 0;
    virtual void onUpdate() = 0;
    virtual int stateID() const = 0;
};

}  // namespace Morv::AI
