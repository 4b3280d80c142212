/*
 * Holds the parts of event delivery that do not depend on the payload type: filing listener maps
 * by event name, checking keys and taking key snapshots. Subscribing obtains a name's map through
 * mapFor; global dispatch walks a Snapshot and asks receives about each key before invoking its
 * handlers.
 */
#include "framework/core/Dispatcher.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

size_t Dispatcher::listenerCount(const std::string& eventName) const {
    auto found = _listeners.find(eventName);
    return found == _listeners.end() ? 0 : found->second->size();
}

ListenerMap& Dispatcher::mapFor(const std::string& eventName) {
    std::shared_ptr<ListenerMap>& map = _listeners[eventName];
    if (!map) map = std::make_shared<ListenerMap>();
    return *map;
}

void Dispatcher::requireListener(ListenerKey listener, const char* message) {
    if (!listener.id && !listener.isGlobal()) throw std::logic_error(message);
}

bool Dispatcher::receives(platform::ObjectId key) {
    // Tested first because the global key names no scene object to resolve.
    if (key == ListenerKey::global().id) return true;
    const platform::Object* listener = platform::Object::resolve(key);
    return listener && !listener->isDestroying();
}

void Dispatcher::logMismatch(const char* prefix, const HandlerListBase& stored) {
    platform::Log::info("{0} Delegate signatures is not matched with method signature! {1}", prefix,
                        stored.typeText());
}

Dispatcher::Snapshot::Snapshot(Dispatcher& dispatcher, const ListenerMap& map) : dispatcher_(dispatcher) {
    auto& buffers = dispatcher.snapshotBuffers_;
    // Buffers are held by pointer, so growing this list in a nested dispatch leaves the outer
    // snapshot's keys_ valid.
    if (dispatcher.snapshotDepth_ == buffers.size())
        buffers.push_back(std::make_unique<std::vector<ListenerMap::SnapshotKey>>());
    std::vector<ListenerMap::SnapshotKey>& keys = *buffers[dispatcher.snapshotDepth_];
    keys.clear();
    map.copyKeys(keys);
    keys_ = &keys;
    // Raised last: if copying the keys throws, no destructor runs to lower it.
    ++dispatcher.snapshotDepth_;
}

}  // namespace Morv

// The boot scene holds the dispatcher; it has no authored fields.
GELATOWER_REFLECT(Morv::Dispatcher, platform::Component) {}
