#pragma once
// BaseSingleton<T>: base of a scene manager of which one instance may exist (T derives from
// BaseSingleton<T>).
//
// instance() returns the registered T, searching the loaded scenes for an active one while none is
// registered; nothing (with a warning) once the application has begun to quit. A second T found by the
// creation step (awake) is destroyed: the component alone when its scene object carries other components,
// else the whole object. Subclasses that override awake() call BaseSingleton<T>::awake() first and stop
// when isRegisteredInstance() is false.

#include "framework/core/SingletonSupport.h"

namespace Morv {

template <typename T>
class BaseSingleton : public platform::Component {
  public:
    static T* instance() { return singleton_detail::lookup<T, singleton_detail::Kind::Scene>(state()); }

  protected:
    void awake() override {
        registered_ =
            singleton_detail::create<T, singleton_detail::Kind::Scene>(state(), static_cast<T&>(*this));
    }
    void onApplicationQuit() override { state().isDestroyed = true; }

    bool isRegisteredInstance() const { return registered_; }

  private:
    static singleton_detail::State<T>& state() {
        static singleton_detail::State<T> s;
        return s;
    }
    bool registered_ = false;
};

}  // namespace Morv
