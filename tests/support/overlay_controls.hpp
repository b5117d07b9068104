#pragma once

#include <string_view>

#include "engine/services/debug_overlay.hpp"

namespace vex::testing {

// What the debug overlay drew in its last frame with this text (a label, a button, a toggle),
// or nullptr.
inline const DebugDrawCommand* OverlayDrawn(std::string_view text) {
  for (const DebugDrawCommand& command : DebugOverlay::Commands()) {
    if (command.text == text) return &command;
  }
  return nullptr;
}

// The middle of something the overlay drew, in pixels from the top left.
inline Vector2 MiddleOf(const DebugDrawCommand& drawn) {
  return {drawn.rect.x + drawn.rect.width / 2, drawn.rect.y + drawn.rect.height / 2};
}

// A finger pressed and lifted on an overlay control; the control answers in the next frame.
inline void PressOverlay(const DebugDrawCommand& control) {
  DebugOverlay::PointerDown(MiddleOf(control));
  DebugOverlay::PointerUp(MiddleOf(control));
}

}  // namespace vex::testing
