/*
 * Forwards both static scene look-ups to the engine that is current when they are called.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace platform {

Scene* Scene::fromHandle(int handle) {
    return Engine::current().sceneByHandle(handle);
}

const std::vector<Scene*>& Scene::loadedScenes() {
    return Engine::current().loadedScenes();
}

}  // namespace platform
