/*
 * Answers whether a network is usable, from a process-wide override when one is set and otherwise
 * from the host's interface list. The override is the only state kept, so without one each
 * Current() call asks the operating system again.
 */
#include "engine/net/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace vex {
namespace {

// -1: no override, otherwise the enumerator's value. Atomic because web workers read it.
std::atomic<int> overrideValue{-1};

}  // namespace

NetworkReachability Reachability::Current() {
  // The test is on the optional, not on the value inside it: a forced NotReachable is stored as 0
  // and still counts as an answer.
  if (auto forced = Override()) return *forced;
  return QueryHost();
}

void Reachability::SetOverride(NetworkReachability reachability) {
  overrideValue.store(static_cast<int>(reachability));
}

void Reachability::ClearOverride() {
  overrideValue.store(-1);
}

std::optional<NetworkReachability> Reachability::Override() {
  const int value = overrideValue.load();
  if (value < 0) return std::nullopt;
  return static_cast<NetworkReachability>(value);
}

NetworkReachability Reachability::QueryHost() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, and reading its family would then
    // dereference null.
    if (!entry->ifa_addr) continue;
    const int family = entry->ifa_addr->sa_family;
    const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
    connected = up && !loopback && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return connected ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

}  // namespace vex
