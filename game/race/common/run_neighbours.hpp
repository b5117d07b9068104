#pragma once

#include <string>

#include "engine/core/ref.hpp"

namespace vex {

// The sky of the driving scene, which can darken the sun while the car drives through a tunnel.
class RunSky {
 public:
  virtual ~RunSky() = default;
  static RunSky*& Hub();
  // Dark or back to normal; `evening` tells the sky which light it is dimming.
  virtual void RequestDark(bool dark, bool evening) = 0;
};

// The driving screen's panel animations as the run cues them: the level-complete panel as the
// results start, the nitro hint after the first countdown, and the lights button with a revive.
// The one enabled in the driving scene is the hub; a scene without one plays none of them.
class RunPanels {
 public:
  virtual ~RunPanels() = default;
  static RunPanels*& Hub();
  virtual void ShowLevelComplete() = 0;
  // Starts the hint's routine; the hint hides the nitro button it points at, which comes back at
  // once with the rest of the HUD.
  virtual void PlayNitroHint() = 0;
  virtual void ToggleLights() = 0;
};

}  // namespace vex
