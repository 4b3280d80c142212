#pragma once
// FSM: a stack-based state machine component. A concrete machine overrides onInitialize() to fill its
// states (addState/addStates), optionally calling setInitialState(id); the machine starts when first
// updated: the initial state (else, with a warning, the first one) is pushed and entered, then
// onInitilized runs. Every frame the current state's onUpdate runs while the machine is active.
//
// push puts a state above the current one (which is exited but stays on the stack), pop returns to the one
// below, switchState replaces the top. While disabled the machine is inactive: transitions are refused with
// a message and updates stop; the current state is neither exited nor re-entered across disable/enable.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/IFSM.h"
#include "framework/core/IState.h"
#include "platform/core/Component.h"

namespace Morv::AI {

class FSM : public platform::Component, public IFSM {
  public:
    // Runs once, right after the machine has started. Set it before the first frame.
    std::function<void()> onInitilized;

    void push(int state) override;
    void pop() override;
    void switchState(int state) override;
    void addState(std::shared_ptr<IState> state) override;
    void addStates(const std::vector<std::shared_ptr<IState>>& states) override;
    void removeState(const std::shared_ptr<IState>& state) override;
    void removeStates(int index, int count) override;
    void restart() override;
    bool isInitialized() const override { return _initialized; }
    platform::SceneObject& sceneObject() const override { return Component::sceneObject(); }
    using IFSM::getComponent;

    // Makes the state with this ID current without entering or pushing it. An ID outside 0 to the state
    // count - 1 is a programming error.
    void setInitialState(int state);

    IState* activeState() const { return _currentState.get(); }
    bool active() const { return _isActive; }
    void setActive(bool active) { _isActive = active; }
    // Entered states, bottom first; the last one is on top.
    const std::vector<std::shared_ptr<IState>>& stack() const { return _stack; }
    const std::vector<std::shared_ptr<IState>>& states() const;

  protected:
    // Must fill the states; the base throws.
    virtual void onInitialize();

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void initialize();
    void runFSM();
    std::shared_ptr<IState> bringState(int id) const;
    std::vector<std::shared_ptr<IState>>& ensureStates();

    // Absent until the subclass adds its first states.
    std::optional<std::vector<std::shared_ptr<IState>>> _states;
    std::vector<std::shared_ptr<IState>> _stack;
    std::shared_ptr<IState> _currentState;
    bool _isActive = true;
    bool _initialized = false;
    int _initalState = -1;
};

}  // namespace Morv::AI
