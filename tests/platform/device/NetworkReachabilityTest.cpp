/*
 * Checks the rule that decides from a list of network interfaces whether the device is online, and
 * the probe that can replace it. The rule is fed hand-built ifaddrs lists, so the cases do not
 * depend on the machine's real network.
 */
#include "platform/device/NetworkReachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

using platform::NetworkReachability;

namespace {

// The two properties of an interface that the cases vary; connected() turns them into the system's
// linked list.
struct Interface {
    sa_family_t family;  // AF_UNSPEC: no address
    unsigned flags;
};

// Whether a list of these interfaces counts as connected.
bool connected(const std::vector<Interface>& interfaces) {
    // Both vectors get their full size at once, because the list keeps pointers into them and
    // growing would leave those dangling.
    std::vector<sockaddr_storage> addresses(interfaces.size());
    std::vector<ifaddrs> list(interfaces.size());
    for (size_t i = 0; i < interfaces.size(); ++i) {
        addresses[i].ss_family = interfaces[i].family;
        list[i] = {};
        list[i].ifa_flags = interfaces[i].flags;
        // The system may list an interface with a null address, so that entry has to be passed
        // over without being read.
        list[i].ifa_addr =
            interfaces[i].family == AF_UNSPEC ? nullptr : reinterpret_cast<sockaddr*>(&addresses[i]);
        list[i].ifa_next = i + 1 < list.size() ? &list[i + 1] : nullptr;
    }
    return NetworkReachability::anyConnected(list.empty() ? nullptr : list.data());
}

TEST(NetworkReachability, AnInterfaceOtherThanLoopbackThatIsUpRunningAndAddressedConnects) {
    // Both flags are needed: the cases below fail with either one alone.
    const unsigned live = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        bool connected;
    };
    const Case cases[] = {
        {"no interfaces", {}, false},
        {"loopback only", {{AF_INET, live | IFF_LOOPBACK}, {AF_INET6, live | IFF_LOOPBACK}}, false},
        {"an IPv4 address", {{AF_INET, live | IFF_LOOPBACK}, {AF_INET, live}}, true},
        {"an IPv6 address", {{AF_INET6, live}}, true},
        {"up but not running (no cable)", {{AF_INET, IFF_UP}}, false},
        {"running but down", {{AF_INET, IFF_RUNNING}}, false},
        {"a link-layer entry only", {{AF_PACKET, live}}, false},
        {"an entry without an address, then a good one", {{AF_UNSPEC, live}, {AF_INET, live}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(connected(c.interfaces), c.connected) << c.what;
}

TEST(NetworkReachability, AProbeReplacesTheCheckUntilCleared) {
    // The machine's own answer is unknown here, so it is taken first and compared once the probe
    // is cleared. Trying both false and true shows that the probe decides, whatever that answer
    // is.
    const bool real = NetworkReachability::interfacesReachable();
    NetworkReachability::setProbe([] { return false; });
    EXPECT_FALSE(NetworkReachability::isReachable());
    NetworkReachability::setProbe([] { return true; });
    EXPECT_TRUE(NetworkReachability::isReachable());
    NetworkReachability::setProbe(nullptr);
    EXPECT_EQ(NetworkReachability::isReachable(), real);
}

}  // namespace
