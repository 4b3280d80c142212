#pragma once
// Dispatcher: the process-wide publish/subscribe hub, a keep-alive singleton found through instance().
//
// Subscriptions are filed by event name (exact, case-sensitive), then by listener key (a scene object, or
// the global key), each key holding one handler list of one payload type. Using one event name with two
// payload types under the same key is refused at add and remove, and skipped at delivery, with an
// information message naming the stored list's type; nothing throws for it.
//
//   dispatch(sender, event, false)  every listener of the name, in registration order, from a snapshot of
//                                   the keys: keys added meanwhile are not visited, keys removed meanwhile
//                                   are skipped
//   dispatch(sender, event, true)   only the listener filed under `sender`
//   propagate(sender, event)        sender's own listener, then each ancestor's in turn, until a handler
//                                   sets stopPropagate; the global key never receives propagated events
// A listener key whose object has been destroyed or is queued for destruction receives nothing, and neither
// does a handler whose target or owner has (see EventHandler).
// Handlers may subscribe and unsubscribe, themselves included, while a delivery runs. A handler that throws
// ends the delivery; the exception reaches the sender and the dispatcher stays usable. Local dispatch and
// propagate allocate nothing; global dispatch reuses one snapshot buffer per nesting depth.
//
// Every operation also takes a typed name (EventName<T>) in place of the string: filed and delivered by
// its text all the same, with the handler's or the event's payload type checked against the name's while
// compiling (see EventName).

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/EventHandler.h"
#include "framework/core/EventName.h"
#include "framework/core/HandlerList.h"
#include "framework/core/ListenerKey.h"
#include "framework/core/ListenerMap.h"
#include "framework/core/SingletonDontDestroy.h"

namespace Morv {

class Dispatcher : public SingletonDontDestroy<Dispatcher> {
  public:
    using Sender = platform::SceneObject*;

    static ListenerKey globalListener() { return ListenerKey::global(); }

    template <typename TEventData>
    void add(const std::string& eventName, const EventHandler<TEventData>& handler) {
        add(eventName, globalListener(), handler);
    }
    template <typename TEventData>
    void add(const std::string& eventName, ListenerKey listener, const EventHandler<TEventData>& handler);

    template <typename TEventData>
    void remove(const std::string& eventName, const EventHandler<TEventData>& handler) {
        remove(eventName, globalListener(), handler);
    }
    template <typename TEventData>
    void remove(const std::string& eventName, ListenerKey listener, const EventHandler<TEventData>& handler);

    template <typename TEventData>
    void dispatch(Sender sender, Event<TEventData>& eventData, bool localPropagation);
    template <typename TEventData>
    void dispatch(Sender sender, Event<TEventData>&& eventData, bool localPropagation) {
        dispatch(sender, eventData, localPropagation);
    }

    template <typename TEventData>
    void propagate(Sender sender, Event<TEventData>& eventData);
    template <typename TEventData>
    void propagate(Sender sender, Event<TEventData>&& eventData) {
        propagate(sender, eventData);
    }

    // The same operations by typed name.
    template <typename TNamed, typename TEventData>
    void add(const EventName<TNamed>& eventName, const EventHandler<TEventData>& handler) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        add(eventName.name(), globalListener(), handler);
    }
    template <typename TNamed, typename TEventData>
    void add(const EventName<TNamed>& eventName, ListenerKey listener,
             const EventHandler<TEventData>& handler) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        add(eventName.name(), listener, handler);
    }
    template <typename TNamed, typename TEventData>
    void remove(const EventName<TNamed>& eventName, const EventHandler<TEventData>& handler) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        remove(eventName.name(), globalListener(), handler);
    }
    template <typename TNamed, typename TEventData>
    void remove(const EventName<TNamed>& eventName, ListenerKey listener,
                const EventHandler<TEventData>& handler) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        remove(eventName.name(), listener, handler);
    }
    // Sends an Event<TNamed> of the name carrying `data` (which must convert to the name's payload type).
    template <typename TNamed, typename TData>
    void dispatch(Sender sender, const EventName<TNamed>& eventName, TData&& data, bool localPropagation) {
        static_assert(std::is_convertible_v<TData&&, TNamed>, MORV_PAYLOAD_MISMATCH);
        dispatch(sender, Event<TNamed>(eventName, std::forward<TData>(data)), localPropagation);
    }
    template <typename TNamed, typename TData>
    void propagate(Sender sender, const EventName<TNamed>& eventName, TData&& data) {
        static_assert(std::is_convertible_v<TData&&, TNamed>, MORV_PAYLOAD_MISMATCH);
        propagate(sender, Event<TNamed>(eventName, std::forward<TData>(data)));
    }

    // Diagnostics: listener keys filed under an event name (0 when the name is unknown).
    size_t listenerCount(const std::string& eventName) const;
    bool hasEvent(const std::string& eventName) const { return _listeners.count(eventName) != 0; }

  private:
    ListenerMap& mapFor(const std::string& eventName);
    static void requireListener(ListenerKey listener, const char* operation);
    // The global key, or a key whose object exists and is not queued for destruction.
    static bool receives(platform::ObjectId key);
    static void logMismatch(const char* prefix, const HandlerListBase& stored);

    // Global delivery takes its key snapshot into a buffer kept per nesting depth, so a dispatch from
    // inside a handler does not disturb the outer one and steady delivery allocates nothing.
    class Snapshot {
      public:
        Snapshot(Dispatcher& dispatcher, const ListenerMap& map);
        ~Snapshot() { --dispatcher_.snapshotDepth_; }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<ListenerMap::SnapshotKey>& keys() const { return *keys_; }

      private:
        Dispatcher& dispatcher_;
        const std::vector<ListenerMap::SnapshotKey>* keys_;
    };

    // Inner maps are shared so that one being delivered outlives the removal of its event name.
    std::unordered_map<std::string, std::shared_ptr<ListenerMap>> _listeners;
    std::vector<std::unique_ptr<std::vector<ListenerMap::SnapshotKey>>> snapshotBuffers_;
    size_t snapshotDepth_ = 0;
};

template <typename TEventData>
void Dispatcher::add(const std::string& eventName, ListenerKey listener,
                     const EventHandler<TEventData>& handler) {
    requireListener(listener, "[Dispatcher::add] The listener is absent");
    ListenerMap& map = mapFor(eventName);
    HandlerListBase* stored = map.find(listener.id);
    if (!stored) {
        auto list = std::make_unique<HandlerList<TEventData>>();
        list->add(handler);
        map.insert(listener.id, std::move(list));
    } else if (auto* typed = HandlerList<TEventData>::cast(stored)) {
        typed->add(handler);
    } else {
        logMismatch("[Dispatcher::add<TEventData>]", *stored);
    }
}

template <typename TEventData>
void Dispatcher::remove(const std::string& eventName, ListenerKey listener,
                        const EventHandler<TEventData>& handler) {
    requireListener(listener, "[Dispatcher::remove] The listener is absent");
    auto found = _listeners.find(eventName);
    if (found == _listeners.end()) return;
    ListenerMap& map = *found->second;
    if (HandlerListBase* stored = map.find(listener.id)) {
        if (auto* typed = HandlerList<TEventData>::cast(stored)) {
            typed->remove(handler);
            if (typed->empty()) map.erase(listener.id);
        } else {
            logMismatch("[Dispatcher::remove<TEventData>]", *stored);
        }
    }
    if (map.empty()) _listeners.erase(found);
}

template <typename TEventData>
void Dispatcher::dispatch(Sender sender, Event<TEventData>& eventData, bool localPropagation) {
    auto found = _listeners.find(eventData.eventName());
    if (found == _listeners.end()) return;
    const std::shared_ptr<ListenerMap> map = found->second;

    if (localPropagation) {
        if (!sender || !receives(sender->id())) return;
        HandlerListBase* stored = map->find(sender->id());
        if (!stored) return;
        if (auto* typed = HandlerList<TEventData>::cast(stored)) {
            typed->invoke(sender, eventData);
        } else {
            logMismatch("[Dispatcher::dispatch]", *stored);
        }
        return;
    }

    Snapshot snapshot(*this, *map);
    for (const ListenerMap::SnapshotKey& key : snapshot.keys()) {
        if (!receives(key.key)) continue;
        HandlerListBase* stored = map->find(key);
        if (!stored) continue;
        if (auto* typed = HandlerList<TEventData>::cast(stored)) {
            typed->invoke(sender, eventData);
        } else {
            logMismatch("[Dispatcher::dispatch]", *stored);
        }
    }
}

template <typename TEventData>
void Dispatcher::propagate(Sender sender, Event<TEventData>& eventData) {
    if (!sender) return;
    auto found = _listeners.find(eventData.eventName());
    if (found == _listeners.end()) return;
    const std::shared_ptr<ListenerMap> map = found->second;

    platform::ObjectId current = sender->id();
    HandlerListBase* own = receives(current) ? map->find(current) : nullptr;
    if (HandlerListBase* stored = own) {
        auto* typed = HandlerList<TEventData>::cast(stored);
        if (!typed) {
            logMismatch("[Dispatcher::propagate]", *stored);
            return;
        }
        typed->invoke(sender, eventData);
        if (eventData.stopPropagate()) return;
    }
    // Each step re-resolves the object it climbs from: a handler may have destroyed it.
    while (auto* object = static_cast<platform::SceneObject*>(platform::Object::resolve(current))) {
        platform::SceneObject* ancestor = object->parentObject();
        if (!ancestor) return;
        current = ancestor->id();
        if (!receives(current)) continue;
        if (auto* typed = HandlerList<TEventData>::cast(map->find(current))) {
            typed->invoke(sender, eventData);
            if (eventData.stopPropagate()) return;
        }
    }
}

}  // namespace Morv
