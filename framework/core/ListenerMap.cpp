/*
 * Keeps handler lists in a vector of slots, with a hash index from listener key to slot number.
 * Slots are recycled but not moved, so a snapshot can try its remembered number before the hash.
 */
#include "framework/core/ListenerMap.h"

namespace Morv {

HandlerListBase* ListenerMap::find(platform::ObjectId key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : slots_[found->second].list.get();
}

HandlerListBase* ListenerMap::find(const SnapshotKey& key) const {
    if (key.slot < slots_.size() && slots_[key.slot].key == key.key) return slots_[key.slot].list.get();
    return find(key.key);
}

// The key must not be present already: a second insert would leave the old list in a slot the
// index no longer reaches.
void ListenerMap::insert(platform::ObjectId key, std::unique_ptr<HandlerListBase> list) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        // After slots 1 and 3 are erased in that order, the next insert takes 3.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot] = Slot{key, std::move(list)};
    index_[key] = slot;
}

void ListenerMap::erase(platform::ObjectId key) {
    auto found = index_.find(key);
    if (found == index_.end()) return;
    const uint32_t slot = found->second;
    index_.erase(found);
    // The list may be the one being invoked; HandlerList::invoke holds its own entries.
    slots_[slot] = Slot{};
    freeSlots_.push_back(slot);
}

void ListenerMap::copyKeys(std::vector<SnapshotKey>& out) const {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].list) out.push_back({slots_[i].key, i});
}

}  // namespace Morv
