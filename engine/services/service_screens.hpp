#pragma once

#include "engine/core/engine_system.hpp"

namespace vex {

// Draws the stand-ins' own dialogs through the debug overlay every frame while they are up:
// the consent form and the permission dialog, with buttons that answer them (the full-screen ad
// is a canvas of its own, see AdOverlayScreen), so a player at the window can go through them as on
// a phone.
class ServiceScreens final : public EngineSystem {
 public:
  // Called by each stand-in when one of its screens comes up.
  static void Attach();

  int Order() const override { return -38; }  // after the stand-ins have advanced this frame
  void OnFrameBegin() override;
};

}  // namespace vex
