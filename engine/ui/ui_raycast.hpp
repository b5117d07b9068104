#pragma once

#include <vector>

#include "engine/math/vector2.hpp"

namespace vex {

class Graphic;

// The order in which the canvases draw their graphics and take pointer hits: canvas layers by
// sorting order, and within a layer the hierarchy depth-first (a parent before its children,
// children in order). What draws last is on top and is hit first.
class UiRaycast {
 public:
  // Every active graphic in drawing order, back to front.
  static void CollectDrawOrder(std::vector<Graphic*>& out);
  // The graphics hit at the screen point, topmost first.
  static void HitsAt(Vector2 screenPoint, std::vector<Graphic*>& out);
  // The topmost graphic hit at the screen point, or nullptr.
  static Graphic* TopmostAt(Vector2 screenPoint);
};

}  // namespace vex
