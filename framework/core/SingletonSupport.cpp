/*
 * Holds the parts of singleton creation and lookup that need no template parameter: the log
 * messages, the removal of a duplicate and the move into the keep-alive area. The create and
 * lookup templates call in here with the type's name already turned into text, qualified for
 * lookup messages and short for creation ones. The registered instance and the quit flag stay with
 * those templates and are not touched here.
 */
#include "framework/core/SingletonSupport.h"

#include <pthread.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace Morv::singleton_detail {

std::string currentThreadName() {
    char name[64] = {};
    // A failed query gives an empty name, so the error message that includes it is still logged.
    if (pthread_getname_np(pthread_self(), name, sizeof(name)) != 0) return {};
    return name;
}

void logNotInstantiated(const std::string& qualifiedName) {
    platform::Log::info("{0} singleton object is not instantiated yet.", qualifiedName);
}

void logAlreadyDestroyed(const std::string& qualifiedName) {
    platform::Log::warning("[Singleton] Instance '{0}' already destroyed. Returning null.", qualifiedName);
}

void logMoreThanOne(Kind kind) {
    if (kind == Kind::Scene) {
        platform::Log::error(
            "[Singleton] Something went really wrong - there should never be more then 1 singletion! "
            "Reopening "
            "the scene might fix it. Thread: {0}",
            currentThreadName());
    } else {
        platform::Log::error(
            "[Singleton] Something went really wrong  - there should never be more then 1 singletion! "
            "Reopening the scene might fix it. Thread: {0}",
            currentThreadName());
    }
}

void logInitialized(Kind kind, const std::string& shortName) {
    platform::Log::info(kind == Kind::Scene ? "[{0}::Awake] BaseSingleton object initialized."
                                            : "[{0}::Awake] SingletonDontDestroy object initialized.",
                        shortName);
}

void destroyDuplicate(platform::Component& duplicate, const std::string& shortName) {
    platform::SceneObject& object = duplicate.sceneObject();
    bool hasOthers = false;
    // The Transform does not count as another component, so an object holding just the duplicate
    // and its Transform is destroyed whole.
    for (const auto& component : object.components())
        if (component.get() != &duplicate && !dynamic_cast<platform::Transform*>(component.get()))
            hasOthers = true;
    if (hasOthers) {
        platform::Log::info(
            "[{0}::Awake] '{0}' already created! '{1}' carries other components, so only the newly created "
            "component is destroyed.",
            shortName, object.name());
        platform::Object::destroyImmediate(&duplicate);
    } else {
        // Logged before the destruction, because the name is read from the object about to go.
        platform::Log::info("[{0}::Awake] '{1}' already created! Destroying newly created one", shortName,
                            object.name());
        platform::Object::destroyImmediate(&object);
    }
}

void moveToKeepAlive(platform::Component& component) {
    // Moving the root takes the component's parents and siblings along, not just its own object.
    platform::Engine::current().moveToKeepAlive(component.transform().root().sceneObject());
}

}  // namespace Morv::singleton_detail
