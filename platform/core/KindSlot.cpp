/*
 * Counts up atomically from 0, so concurrent callers get different numbers.
 */
#include "platform/core/KindSlot.h"

#include <atomic>

namespace platform {

size_t nextKindSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

}  // namespace platform
