/*
 * Runs a stack of shared IState objects whose top is normally also _currentState. start() leads
 * through initialize(), where the subclass fills the state list, to runFSM(), which pushes the
 * first state. After that push, pop and switchState change the stack and call the exit and enter
 * hooks, with push and switchState finding their state by ID. All three check _isActive first and
 * turn the call down with a log message while it is false.
 */
#include "framework/core/FSM.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/core/ShortTypeName.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv::AI {

namespace {
const std::vector<std::shared_ptr<IState>> kNoStates;
}  // namespace

const std::vector<std::shared_ptr<IState>>& FSM::states() const {
    return _states ? *_states : kNoStates;
}

std::vector<std::shared_ptr<IState>>& FSM::ensureStates() {
    if (!_states) _states.emplace();
    return *_states;
}

void FSM::onInitialize() {
    throw std::logic_error("[FSM::onInitialize] onInitialize method MUST be overrided!");
}

void FSM::start() {
    initialize();
}

void FSM::initialize() {
    onInitialize();
    // Both flags are set before runFSM(), because push() refuses every state while the machine is
    // inactive.
    _isActive = true;
    _initialized = true;
    runFSM();
    if (onInitilized) onInitilized();
}

void FSM::runFSM() {
    if (_currentState) {
        push(_currentState->stateID());
    } else if (_states && !_states->empty()) {
        platform::Log::warning(
            "[FSM::runFSM] Initial state is not assigned. First state will be initialized automatically.");
        _currentState = _states->front();
        push(_currentState->stateID());
    }
}

std::shared_ptr<IState> FSM::bringState(int id) const {
    for (const auto& state : states())
        if (state->stateID() == id) return state;
    return nullptr;
}

void FSM::push(int state) {
    if (!_isActive) {
        platform::Log::info("FSM::push SM is not active yet!");
        return;
    }
    std::shared_ptr<IState> next = bringState(state);
    if (!next) {
        // Pushing a state the machine does not have would leave an empty entry on the stack.
        platform::Log::info("FSM::push No state with ID {0}.", state);
        return;
    }
    // On the first push the stack is empty, so nothing is exited, not even a state that
    // setInitialState made current.
    if (!_stack.empty()) _stack.back()->onExit();
    _stack.push_back(next);
    _currentState = next;
    next->onEnter();
}

void FSM::pop() {
    if (!_isActive) {
        platform::Log::info("FSM::pop SM is not active yet!");
        return;
    }
    if (_stack.size() < 2) {
        platform::Log::warning("[FSM::runFSM] Last state of stack cannot be removed.");
        return;
    }
    std::shared_ptr<IState> popped = _stack.back();
    _stack.pop_back();
    // The stack and _currentState are settled before the hooks run, so a hook sees the uncovered
    // state as current. With 1 and 2 stacked, pop leaves 1, exits 2, then enters 1 again.
    _currentState = _stack.back();
    popped->onExit();
    _currentState->onEnter();
}

void FSM::switchState(int state) {
    if (!_isActive) {
        platform::Log::info("FSM::switchState SM is not active yet!");
        return;
    }
    if (!_states) {
        platform::Log::info("FSM::changeState States is not initialized yet.");
        return;
    }
    if (_currentState && _currentState->stateID() == state) {
        platform::Log::info("FSM::changeState Already same state: {0}",
                            shortTypeName(typeid(*_currentState)));
        return;
    }
    std::shared_ptr<IState> next = bringState(state);
    // An unknown ID leaves before onExit(), so the current state keeps running.
    if (!next) return;
    if (_currentState) {
        _currentState->onExit();
        // A state made current by setInitialState is not on the stack yet.
        if (!_stack.empty()) _stack.pop_back();
    }
    _stack.push_back(next);
    _currentState = next;
    next->onEnter();
}

void FSM::addState(std::shared_ptr<IState> state) {
    ensureStates().push_back(std::move(state));
}

void FSM::addStates(const std::vector<std::shared_ptr<IState>>& states) {
    auto& list = ensureStates();
    list.insert(list.end(), states.begin(), states.end());
}

void FSM::removeState(const std::shared_ptr<IState>& state) {
    if (!_states) return;
    // Matches by pointer, first hit only. The stack and _currentState hold their own references,
    // so a removed state that is running stays alive.
    auto found = std::find(_states->begin(), _states->end(), state);
    if (found != _states->end()) _states->erase(found);
}

void FSM::removeStates(int index, int count) {
    const int size = static_cast<int>(states().size());
    // Subtracting count instead of adding it to index avoids overflow. With 5 states and index 3,
    // count 2 passes (3 > 3 is false) and count 3 throws (3 > 2).
    if (index < 0 || count < 0 || index > size - count)
        throw std::logic_error("[FSM::removeStates] Out of index array! List count: " + std::to_string(size) +
                               " Index: " + std::to_string(index) + " Count: " + std::to_string(count));
    // Index 0 with count 0 passes the check even when no list exists, so this return must come
    // before _states is dereferenced.
    if (count == 0) return;
    _states->erase(_states->begin() + index, _states->begin() + index + count);
}

void FSM::setInitialState(int state) {
    const int count = static_cast<int>(states().size());
    if (state < 0 || state >= count)
        throw std::logic_error("[FSM:setInitialState] Out of index array! List count: " +
                               std::to_string(count) + " Current Index: " + std::to_string(state));
    _initalState = state;
    _currentState = bringState(state);
}

void FSM::restart() {
    if (_currentState) _currentState->onExit();
    setInitialState(_initalState == -1 ? 0 : _initalState);
    if (_currentState) _currentState->onEnter();
}

void FSM::update() {
    if (_currentState && _isActive) _currentState->onUpdate();
}

void FSM::onDisable() {
    _isActive = false;
}

void FSM::onEnable() {
    // After onDisable() the flag is still false here, so push() refuses and the current state is
    // left alone. Raising the flag first would exit it, stack it again and re-enter it.
    if (_initialized) runFSM();
    _isActive = true;
}

}  // namespace Morv::AI

// Content names it "Morv.AI.FSM", the base that machines of the game register under; it has no authored
// fields.
GELATOWER_REFLECT(Morv::AI::FSM, platform::Component) {}
