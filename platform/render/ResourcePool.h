#pragma once
// ResourcePool<Handle, T>: generation-checked slots for the resources of a render device.
//
// add() returns a fresh handle; find() returns nullptr for an empty, stale or foreign handle; remove() frees
// the slot and bumps its generation so every old handle to it reads as absent. Freed slots are reused.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

template <typename Handle, typename T>
class ResourcePool {
  public:
    Handle add(T value) {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[slot];
        s.value.emplace(std::move(value));
        return Handle{slot + 1, s.generation};
    }

    T* find(Handle handle) {
        if (handle.index == 0 || handle.index > slots_.size()) return nullptr;
        Slot& s = slots_[handle.index - 1];
        if (s.generation != handle.generation || !s.value) return nullptr;
        return &*s.value;
    }
    const T* find(Handle handle) const { return const_cast<ResourcePool*>(this)->find(handle); }

    // Removes the resource and returns it, or nothing when the handle is not live.
    std::optional<T> remove(Handle handle) {
        T* value = find(handle);
        if (!value) return std::nullopt;
        Slot& s = slots_[handle.index - 1];
        std::optional<T> out(std::move(*value));
        s.value.reset();
        ++s.generation;
        free_.push_back(handle.index - 1);
        return out;
    }

    size_t size() const { return slots_.size() - free_.size(); }

    // Calls f(handle, value) for every live resource.
    template <typename F>
    void forEach(F&& f) {
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].value) f(Handle{i + 1, slots_[i].generation}, *slots_[i].value);
    }

  private:
    struct Slot {
        std::optional<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace platform
