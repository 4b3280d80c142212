/*
 * Supplies bodies that throw in place of pure virtuals, so a subclass lacking an override still
 * compiles and fails only when the operation is called.
 */
#include "framework/scenes/SceneTransition.h"

#include <stdexcept>

namespace Morv {

void SceneTransition::onTransitionIn(platform::Image&, Callback) {
    throw std::logic_error(
        "[SceneTransition::onTransitionIn] This method must be overrided by the subclass.");
}

void SceneTransition::onTransitionOut(platform::Image&, Callback) {
    throw std::logic_error(
        "[SceneTransition::onTransitionOut] This method must be overrided by the subclass.");
}

// TransitionAgent asks this only in its covered step, after any in animation.
bool SceneTransition::showLoadingBar() const {
    throw std::logic_error(
        "[SceneTransition::showLoadingBar] This method must be overrided by the subclass.");
}

}  // namespace Morv
