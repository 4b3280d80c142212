#pragma once
// EventHandler<TEventData>: one subscriber callback, void(sender, event). The sender is the scene object
// the event was sent from (nullptr when it was sent without one); it is valid for the call only.
//
// A handler is identified by a target and a method, so that the handler given to remove() matches the one
// given to add():
//   EventHandler<bool>(this, &Menu::onSoundChanged)   target this, method onSoundChanged
//   EventHandler<bool>(&onSoundChanged)                a free function: the function itself
//   EventHandler<bool>(owner, [](auto*, auto&) {...})  any callable on behalf of an owner object (a
//                                                     component or scene object): identified by the owner
//                                                     plus the callable's type, so keep the handler (or
//                                                     rebuild it from the same lambda expression) to
//                                                     remove it
// A handler whose target or owner is an engine object is skipped once that object has been destroyed or
// queued for destruction, so a subscriber that went without unsubscribing is never called through a
// dangling pointer or capture.

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectId.h"

namespace platform {
class SceneObject;
}

namespace Morv {

template <typename TEventData>
class EventHandler {
  public:
    using Sender = platform::SceneObject*;
    using Function = void (*)(Sender sender, Event<TEventData>& eventData);
    template <typename C>
    using Method = void (C::*)(Sender sender, Event<TEventData>& eventData);

    EventHandler(Function function) : invoke_(&callFunction) { store(function); }

    template <typename C>
    EventHandler(C* target, Method<C> method) : target_(target), invoke_(&callMethod<C>) {
        store(method);
        if constexpr (std::is_base_of_v<platform::Object, C>) targetId_ = target->id();
    }

    template <typename F>
    requires std::is_invocable_v < F&, Sender, Event<TEventData>
    & > EventHandler(const platform::Object& owner, F callable)
        : target_(const_cast<platform::Object*>(&owner)),
    targetId_(owner.id()), invoke_(&callCallable<std::decay_t<F>>) {
        store(&callableTag<std::decay_t<F>>);
        callable_ = std::make_shared<std::decay_t<F>>(std::move(callable));
    }

    // False once the handler's target or owner has been destroyed or queued for destruction.
    bool live() const {
        if (!targetId_) return true;
        const platform::Object* target = platform::Object::resolve(targetId_);
        return target && !target->isDestroying();
    }

    void operator()(Sender sender, Event<TEventData>& eventData) const {
        if (!live()) return;
        invoke_(*this, sender, eventData);
    }

    // Same target and same method.
    bool operator==(const EventHandler& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }

  private:
    // Member function pointers take up to two words.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename M>
    void store(const M& method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        std::memcpy(method_.data(), &method, sizeof(M));
    }
    template <typename M>
    M load() const {
        M method;
        std::memcpy(&method, method_.data(), sizeof(M));
        return method;
    }

    static void callFunction(const EventHandler& h, Sender sender, Event<TEventData>& eventData) {
        h.load<Function>()(sender, eventData);
    }
    template <typename C>
    static void callMethod(const EventHandler& h, Sender sender, Event<TEventData>& eventData) {
        (static_cast<C*>(h.target_)->*h.load<Method<C>>())(sender, eventData);
    }
    template <typename F>
    static void callCallable(const EventHandler& h, Sender sender, Event<TEventData>& eventData) {
        (*static_cast<F*>(h.callable_.get()))(sender, eventData);
    }
    // One address per callable type: the method half of a callable's identity.
    template <typename F>
    static inline const char callableTag = 0;

    void* target_ = nullptr;
    MethodKey method_{};
    platform::ObjectId targetId_;
    void (*invoke_)(const EventHandler&, Sender, Event<TEventData>&);
    std::shared_ptr<void> callable_;
};

}  // namespace Morv
