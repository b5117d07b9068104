#pragma once

namespace vex {

// The demo's copies of the package's content assets: the vehicles the demo scenes spawn and
// select from, and the driving actions a player can rebind.
class TORV_DemoContentAssets {
 public:
  // Registers the assets under their resource names (idempotent).
  static void Register();
};

}  // namespace vex
