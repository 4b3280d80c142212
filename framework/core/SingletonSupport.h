#pragma once
// Shared machinery of BaseSingleton<T> and SingletonDontDestroy<T>: the instance lookup, the creation
// step with its duplicate handling, and the quit flag. Use those two bases, not this header.

#include <string>

#include "framework/core/ShortTypeName.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

namespace Morv::singleton_detail {

enum class Kind { Scene, KeepAlive };

// Per singleton class: the registered instance (absent once its object is destroyed) and the quit flag.
template <typename T>
struct State {
    platform::Ref<T> instance;
    // Set by the quit step. A flag left over from an earlier engine run (its instance gone, the
    // application no longer quitting) is dropped at the next lookup.
    bool isDestroyed = false;
};

std::string currentThreadName();
void logNotInstantiated(const std::string& qualifiedName);
void logAlreadyDestroyed(const std::string& qualifiedName);
void logMoreThanOne(Kind kind);
void logInitialized(Kind kind, const std::string& shortName);
// Destroys a duplicate: the component alone when its object carries other components, else the object.
void destroyDuplicate(platform::Component& duplicate, const std::string& shortName);
void moveToKeepAlive(platform::Component& component);

template <typename T, Kind K>
T* lookup(State<T>& state) {
    if (state.isDestroyed && !platform::Application::isQuitting() && !state.instance.alive())
        state.isDestroyed = false;
    if (state.isDestroyed || platform::Application::isQuitting()) {
        if constexpr (K == Kind::Scene) logAlreadyDestroyed(platform::typeName<T>());
        return nullptr;
    }
    if (T* registered = state.instance.get()) return registered;

    T* found = platform::SceneObject::findObjectOfType<T>();
    state.instance = found;
    if constexpr (K == Kind::Scene)
        if (!found) logNotInstantiated(platform::typeName<T>());
    if (platform::SceneObject::findObjectsOfType<T>().size() > 1) logMoreThanOne(K);
    return found;
}

// The creation step; returns false when `self` was a duplicate and has been destroyed.
template <typename T, Kind K>
bool create(State<T>& state, T& self) {
    T* registered = state.instance.get();
    if (!registered || registered == &self) {
        state.instance = &self;
        // A quit flag of an earlier, finished run must not hide the new instance.
        if (!platform::Application::isQuitting()) state.isDestroyed = false;
        if constexpr (K == Kind::KeepAlive) moveToKeepAlive(self);
        logInitialized(K, shortTypeName<T>());
        return true;
    }
    destroyDuplicate(self, shortTypeName<T>());
    return false;
}

}  // namespace Morv::singleton_detail
