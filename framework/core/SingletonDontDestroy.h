#pragma once
// SingletonDontDestroy<T>: base of a manager that lives for the whole run (T derives from
// SingletonDontDestroy<T>). Its creation step (awake) registers the first T and moves that object's root
// into the keep-alive area, so it survives every later scene load; later T are destroyed as duplicates (the
// component alone when its object carries other components, else the whole object). It is never created
// on demand: place it in a scene loaded before its first use.
//
// instance() is as BaseSingleton's, without the "not instantiated" and quit messages. Subclasses that
// override awake() call SingletonDontDestroy<T>::awake() first and stop when isRegisteredInstance() is
// false; onDestroy() is the destruction step.

#include "framework/core/SingletonComponent.h"

namespace Morv {

template <typename T>
class SingletonDontDestroy : public SingletonComponent<T, singleton_detail::Kind::KeepAlive> {};

}  // namespace Morv
