#pragma once
// ActiveScene: a scene's name with the transition it is (or was) loaded behind.

#include <memory>
#include <string>

#include "framework/scenes/ISceneTransition.h"

namespace Morv {

struct ActiveScene {
    ActiveScene() = default;
    ActiveScene(std::string sceneName, std::shared_ptr<ISceneTransition> transition)
        : sceneName(std::move(sceneName)), transition(std::move(transition)) {}

    std::string sceneName;
    std::shared_ptr<ISceneTransition> transition;
};

}  // namespace Morv
