#pragma once

#include <string_view>

namespace vex {

// The reasons the game stands still (a blocking panel, a pop-up). While any reason is held the
// time scale is 0; when the last is let go the base scale comes back: the scale in force before
// the first hold, or the one set through SetBaseScale meanwhile. Screens that each saved and
// restored the scale themselves could restore one another's 0 and freeze the game for good.
class PauseReasons {
 public:
  static void Hold(std::string_view reason);
  static void Release(std::string_view reason);
  static bool IsHeld(std::string_view reason);
  static bool AnyHeld();
  // Sets the time scale now, or, while the game is held, the scale it gets back afterwards.
  static void SetBaseScale(float scale);
  static float BaseScale();
};

}  // namespace vex
