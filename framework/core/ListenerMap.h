#pragma once
// The Dispatcher's inner map for one event name: listener key -> handler list.
//
// Keys keep their insertion order; a slot freed by a removal is reused by the next registration, so global
// delivery visits listeners in that order. Look-ups are hash look-ups by key.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/HandlerList.h"
#include "platform/core/ObjectId.h"

namespace Morv {

class ListenerMap {
  public:
    // A key of a snapshot: the listener and the slot it had when the snapshot was taken.
    struct SnapshotKey {
        platform::ObjectId key;
        uint32_t slot;
    };

    HandlerListBase* find(platform::ObjectId key) const;
    // find() for a snapshot key; the slot is tried first, the hash only when the slot changed hands.
    HandlerListBase* find(const SnapshotKey& key) const;
    void insert(platform::ObjectId key, std::unique_ptr<HandlerListBase> list);
    void erase(platform::ObjectId key);
    bool empty() const { return index_.empty(); }
    size_t size() const { return index_.size(); }
    // Appends the keys in slot order to `out` (which is not cleared).
    void copyKeys(std::vector<SnapshotKey>& out) const;

  private:
    struct Slot {
        platform::ObjectId key;  // empty while the slot is free
        std::unique_ptr<HandlerListBase> list;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;  // most recently freed last
    std::unordered_map<platform::ObjectId, uint32_t> index_;
};

}  // namespace Morv
