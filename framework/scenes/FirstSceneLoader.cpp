/*
 * Hands the first scene to the scene manager in a single update, behind a fade built from the
 * authored durations.
 */
#include "framework/scenes/FirstSceneLoader.h"

#include "framework/scenes/DefaultTransition.h"
#include "framework/scenes/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

void FirstSceneLoader::update() {
    // Switched off before anything can fail, so a missing scene manager is logged once and not
    // again every frame.
    setEnabled(false);
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        platform::Log::error("[FirstSceneLoader::update] No scene manager: Scene: {0} is not loaded.",
                             sceneName);
        return;
    }
    // This transition is a new object, so the durations set on it affect no other scene change.
    auto transition = DefaultTransition::defaultTransition();
    transition->setTransitionInDuration(transitionInDuration);
    transition->setTransitionOutDuration(transitionOutDuration);
    transition->setWaitForSecAfterTransitionIn(waitForSecAfterTransitionIn);
    // The manager keeps the transition with the scene's name and uses it again to uncover.
    manager->pushScene(sceneName, transition, true);
}

GELATOWER_REFLECT(Morv::FirstSceneLoader, platform::Component) {
    type.field("sceneName", &FirstSceneLoader::sceneName)
        .field("transitionInDuration", &FirstSceneLoader::transitionInDuration)
        .field("transitionOutDuration", &FirstSceneLoader::transitionOutDuration)
        .field("waitForSecAfterTransitionIn", &FirstSceneLoader::waitForSecAfterTransitionIn);
}

}  // namespace Morv
