/*
 * Numbers component kinds from 0; the atomic counter prevents duplicates across threads.
 */
#include "platform/core/EnabledLists.h"

#include <atomic>

namespace platform {

size_t EnabledLists::nextKindSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

}  // namespace platform
