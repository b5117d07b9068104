#pragma once

#include "engine/core/engine_system.hpp"

namespace vex {

// Draws the stand-ins' own screens through the debug overlay every frame while they are up:
// the full-screen ad with its close button, the consent form and the permission dialog, with
// buttons that answer them, so a player at the window can go through them as on a phone.
class ServiceScreens final : public EngineSystem {
 public:
  // Called by each stand-in when one of its screens comes up.
  static void Attach();

  int Order() const override { return -38; }  // after the stand-ins have advanced this frame
  void OnFrameBegin() override;
};

}  // namespace vex
