/*
 * Answers from a replaceable source if one is set, and otherwise from the system's list of network
 * interfaces. That list cannot tell a carrier network apart, so any usable interface counts as a
 * local one.
 */
#include "engine/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine::services {
namespace {

// One shared slot, made on first use, that SetSource fills and Current reads.
std::function<NetworkReachability()>& Source() {
    static std::function<NetworkReachability()> source;
    return source;
}

}  // namespace

NetworkReachability Reachability::Current() {
    return Source() ? Source()() : FromInterfaces();
}

void Reachability::SetSource(std::function<NetworkReachability()> source) {
    Source() = std::move(source);
}

NetworkReachability Reachability::FromInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return NetworkReachability::NotReachable;
    }
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        // An interface without an address is listed with a null pointer here.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 &&
                (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    // Frees the whole list from its head, so it has to wait until the walk is over.
    freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork
                 : NetworkReachability::NotReachable;
}

}  // namespace engine::services
