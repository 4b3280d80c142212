#pragma once
// The untyped form of a handle: a slot index and the generation the slot had when the object took it.
// Index 0 is never used, so a zero id is empty.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const ObjectId&) const = default;
    auto operator<=>(const ObjectId&) const = default;
};

}  // namespace platform

template <>
struct std::hash<platform::ObjectId> {
    size_t operator()(const platform::ObjectId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.generation) << 32) | id.index);
    }
};
