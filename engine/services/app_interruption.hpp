#pragma once

namespace vex {

// A system screen in front of the game (a full-screen ad, a permission dialog) interrupts it as
// on a phone: the game hears a focus loss and a pause when it comes up, and a resume and focus
// gain when it goes. Screens can overlap (an ad and the permission dialog up at once): the game
// hears one pause when the first comes up and one resume when the last has gone.
class AppInterruption {
 public:
  static void Begin();
  // An End without its Begin is ignored.
  static void End();
  // Screens in front of the game now. While the game hears the pause it is at least 1, so a
  // listener can tell an interruption by the game's own screens from the player leaving.
  static int Count();
};

}  // namespace vex
