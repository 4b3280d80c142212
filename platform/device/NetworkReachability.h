#pragma once
// NetworkReachability: whether the device has a network connection, taken as any network interface other
// than loopback that is up and running and has an IPv4 or IPv6 address. It says nothing about whether a
// particular server answers. Tests substitute the check with setProbe.

#include <functional>

struct ifaddrs;

namespace platform {

class NetworkReachability {
  public:
    static bool isReachable();

    // Replaces the interface check (nullptr: back to the real one).
    static void setProbe(std::function<bool()> probe);

    // The real check over the system's interfaces (getifaddrs); false when they cannot be listed.
    static bool interfacesReachable();
    // The rule of that check, over a list of interfaces as getifaddrs gives it (null: none).
    static bool anyConnected(const ifaddrs* list);
};

}  // namespace platform
