#pragma once
// IFSM: what states see of the machine that owns them.

#include <memory>
#include <vector>

#include "framework/core/IState.h"
#include "platform/core/SceneObject.h"

namespace Morv::AI {

class IFSM {
  public:
    virtual ~IFSM() = default;
    virtual void push(int state) = 0;
    virtual void pop() = 0;
    virtual void switchState(int state) = 0;
    virtual void addState(std::shared_ptr<IState> state) = 0;
    virtual void addStates(const std::vector<std::shared_ptr<IState>>& states) = 0;
    virtual void removeState(const std::shared_ptr<IState>& state) = 0;
    virtual void removeStates(int index, int count) = 0;
    virtual void restart() = 0;
    virtual bool isInitialized() const = 0;
    virtual platform::SceneObject& sceneObject() const = 0;

    // The T on the machine's scene object, or nullptr.
    template <typename T>
    T* getComponent() const {
        return sceneObject().getComponent<T>();
    }
};

}  // namespace Morv::AI
