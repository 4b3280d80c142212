/*
 * Answers the reachability question from an installed probe if there is one, otherwise by scanning
 * the system's interface list until one entry qualifies.
 */
#include "platform/device/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

namespace {
std::function<bool()>& probe() {
    static std::function<bool()> p;
    return p;
}
}  // namespace

bool NetworkReachability::isReachable() {
    return probe() ? probe()() : interfacesReachable();
}

void NetworkReachability::setProbe(std::function<bool()> replacement) {
    probe() = std::move(replacement);
}

bool NetworkReachability::interfacesReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    // The verdict must be computed before freeifaddrs, which destroys the entries being read.
    const bool reachable = anyConnected(list);
    freeifaddrs(list);
    return reachable;
}

bool NetworkReachability::anyConnected(const ifaddrs* list) {
    bool reachable = false;
    for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address; its family cannot be read, so it is
        // skipped.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                    !(flags & IFF_LOOPBACK);
    }
    return reachable;
}

}  // namespace platform
