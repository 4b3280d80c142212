#pragma once
// kindSlot<T>(): a small number for type T, from 0, handed out the first time anyone asks for T and the
// same for the rest of the program. The engine keeps what it holds per type (enabled lists, systems) in
// vectors indexed by it, so finding them is an index and allocates nothing once the vector has grown.
// The numbers are a property of the program, not state of any engine: a fresh engine reuses them.

#include <cstddef>

namespace platform {

// The next unused number (thread-safe).
size_t nextKindSlot();

template <typename T>
size_t kindSlot() {
    static const size_t slot = nextKindSlot();
    return slot;
}

}  // namespace platform
