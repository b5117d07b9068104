#pragma once

namespace vex {

// A system screen in front of the game (a full-screen ad, a permission dialog) interrupts it as
// on a phone: the game hears a focus loss and a pause when it comes up, and a resume and focus
// gain when it goes.
class AppInterruption {
 public:
  static void Begin();
  static void End();
};

}  // namespace vex
