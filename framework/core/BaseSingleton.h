#pragma once
// BaseSingleton<T>: base of a scene manager of which one instance may exist (T derives from
// BaseSingleton<T>).
//
// instance() returns the registered T, searching the loaded scenes for an active one while none is
// registered; nothing (with a warning) once the application has begun to quit. A second T found by the
// creation step (awake) is destroyed: the component alone when its scene object carries other components,
// else the whole object. Subclasses that override awake() call BaseSingleton<T>::awake() first and stop
// when isRegisteredInstance() is false.

#include "framework/core/SingletonComponent.h"

namespace Morv {

template <typename T>
class BaseSingleton : public SingletonComponent<T, singleton_detail::Kind::Scene> {};

}  // namespace Morv
