#pragma once
// The platform's network reachability: whether the device has some network at all (an
// interface that is up with an address), without sending anything. On Linux it reads the
// network interfaces; tests and a phone build set the answer.
#include <functional>

namespace engine::services {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Reachability {
public:
    static NetworkReachability Current();
    // Replaces the platform query (empty gives the interfaces back).
    static void SetSource(std::function<NetworkReachability()> source);
    // An interface other than loopback that is up and running with an IPv4 or IPv6 address.
    static NetworkReachability FromInterfaces();
};

}  // namespace engine::services
