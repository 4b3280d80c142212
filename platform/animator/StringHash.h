#pragma once
// stringToHash: the 32-bit FNV-1a hash of a name's bytes (offset basis 2166136261, prime 16777619),
// returned as a signed int. Stable across runs, builds and platforms, so hashes may be stored in content.
// Animator states, triggers and parameters are looked up by it.

#include <string_view>

namespace platform {

int stringToHash(std::string_view text);

}  // namespace platform
