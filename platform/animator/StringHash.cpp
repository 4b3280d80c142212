/*
 * Hashes text byte by byte; `unsigned char` keeps bytes above 127 from sign-extending.
 */
#include "platform/animator/StringHash.h"

#include <cstdint>

namespace platform {

int stringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace platform
