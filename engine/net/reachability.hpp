#pragma once

#include <optional>

namespace vex {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// Whether the device can reach the internet, as a phone reports it. By default this asks the
// host: a network interface that is up, is not the loopback and has an address counts as a
// local-area connection. `--offline` and tests replace the answer; while the answer is
// NotReachable every web request fails with a connection error.
class Reachability {
 public:
  static NetworkReachability Current();
  static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }

  static void SetOverride(NetworkReachability reachability);
  static void ClearOverride();
  static std::optional<NetworkReachability> Override();

 private:
  static NetworkReachability QueryHost();
};

}  // namespace vex
