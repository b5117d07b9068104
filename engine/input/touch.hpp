#pragma once

#include "engine/math/vector2.hpp"

namespace vex {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as of the current frame. Positions are screen pixels from the
// bottom-left corner; the delta is the movement since the previous frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace vex
