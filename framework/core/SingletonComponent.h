#pragma once
// SingletonComponent<T, kind>: the shared body of BaseSingleton<T> (scene singletons) and
// SingletonDontDestroy<T> (keep-alive singletons). The kind decides the creation step's keep-alive move and
// the getter's messages (SingletonSupport.h); everything else is the same.

#include "framework/core/SingletonSupport.h"

namespace Morv {

template <typename T, singleton_detail::Kind K>
class SingletonComponent : public platform::Component {
  public:
    static T* instance() { return singleton_detail::lookup<T, K>(state()); }

  protected:
    void awake() override { registered_ = singleton_detail::create<T, K>(state(), static_cast<T&>(*this)); }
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
