#pragma once

#include "engine/core/event.hpp"

namespace vex {

// The size of the game's screen in pixels (the phone's display, or the window). Screen-space
// canvases and cameras follow it. Headless runs use 1920 × 1080 until told otherwise.
class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // Sizes of 0 or less are refused with a log line (the size stays).
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  // Raised after every change of size.
  static Event<>& Resized();
};

}  // namespace vex
