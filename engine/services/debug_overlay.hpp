#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"

namespace vex {

// One element the debug overlay draws this frame. Rectangles are in screen pixels from the
// top-left corner.
struct DebugDrawCommand {
  enum class Kind { Box, Label, Button, Toggle, Bar, Window };
  Kind kind = Kind::Box;
  Rect rect;
  std::string text;
  Color color = Color::White();
  float fill = 0;   // bars: 0..1
  bool on = false;  // toggles
  int fontSize = 14;
  bool centred = false;
};

// Immediate-mode debug drawing: tools and stand-ins call it every frame from their updates and
// it keeps what they asked for as this frame's list of commands, which the window draws over
// the scene (headless runs only keep the list). Presses come from the window's pointer (or a
// test) and are answered by the button or toggle under them in the next frame. Main thread only.
class DebugOverlay final : public EngineSystem {
 public:
  static void Box(Rect rect, std::string_view text = {});
  static void Label(Rect rect, std::string_view text);
  // True in the frame after a press inside the button.
  static bool Button(Rect rect, std::string_view text);
  // The value, flipped in the frame after a press inside the toggle.
  static bool Toggle(Rect rect, bool value, std::string_view text);
  static void Bar(Rect rect, float fill);
  // A window the player can drag by its title strip; answers where it is now. Windows are
  // told apart by `id`.
  static Rect Window(int id, Rect rect, std::string_view title);

  // Colour of everything drawn after the call.
  static void SetColor(Color color);
  static Color GetColor();
  // Label style of everything drawn after the call.
  static void SetLabelStyle(int fontSize, bool centred);

  static const std::vector<DebugDrawCommand>& Commands();
  static Vector2 ScreenSize();
  static void SetScreenSize(Vector2 size);

  // Whether a button, toggle or window the overlay drew in its last frame lies under the point:
  // a press there is the overlay's, and the window keeps it from the game's UI beneath.
  static bool Covers(Vector2 position);

  // The pointer, from the window or a test.
  static void PointerDown(Vector2 position);
  static void PointerMove(Vector2 position);
  static void PointerUp(Vector2 position);

  static constexpr float kTitleHeight = 20.f;
  static constexpr float kPressSlop = 8.f;  // pixels a finger may slide and still press

  int Order() const override { return -60; }  // before anyone draws in the new frame
  void OnFrameBegin() override;
};

}  // namespace vex
