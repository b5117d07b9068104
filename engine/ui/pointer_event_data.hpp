#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"

namespace vex {

enum class PointerButton { Left, Right, Middle };

// One pointer (a finger, or a mouse button) as the UI sees it. Touches use their finger id;
// the mouse buttons use -1 (left), -2 (right) and -3 (middle). Positions are screen pixels;
// `delta` is the movement since the pointer's previous event.
struct PointerEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Ref<GameObject> pointerEnter;     // the element under the pointer
  Ref<GameObject> pointerPress;     // the element that took the press
  Ref<GameObject> rawPointerPress;  // the element hit by the press, handler or not
  Ref<GameObject> pointerDrag;      // the element being dragged
  // The elements the pointer is inside: the one under it and every parent up to the canvas.
  // Kept as its own list so that the parents still hear the pointer leave after the element
  // under it is destroyed.
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool used = false;

  // Marks the event as handled (an event trigger's handler may check it).
  void Use() { used = true; }
};

}  // namespace vex
