#pragma once

#include <optional>

#include "engine/input/key_code.hpp"
#include "engine/math/vector2.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace vex {

// Turns the window's events into the engine's input, as a phone's devices would give it:
// keys to keys; the left mouse button as a finger (and as the mouse, for hovering); with Ctrl
// held, a second finger mirrored about the point where the drag began, or a pinch made by the
// wheel, for two-finger gestures; comma and full stop tilt the phone left and right; an SDL
// game controller as the gamepad; while a text field is edited, typed text, Backspace and Enter
// as the typed text. Screen positions are flipped to run from the bottom-left.
class InputBridge {
 public:
  InputBridge() = default;
  ~InputBridge();
  InputBridge(const InputBridge&) = delete;
  InputBridge& operator=(const InputBridge&) = delete;

  // `screenHeight` is the window's height in the same pixels as the event's positions.
  void Handle(const SDL_Event& event, int screenHeight);
  // Once per frame: ends a wheel pinch that has come to rest.
  void Update(float realDelta);

  // The engine key of an SDL scan code, if the game has one.
  static std::optional<KeyCode> KeyOf(int scancode);

 private:
  void Pointer(Vector2 position, int screenHeight);
  void Tilt();
  void OpenController(int joystickIndex);
  void CloseController();

  Vector2 pointer_;
  bool fingerDown_ = false;
  bool secondFinger_ = false;
  Vector2 pinchCentre_;
  float pinchSpread_ = 0.f;
  float pinchRest_ = 0.f;  // seconds since the wheel last moved during a pinch
  bool pinching_ = false;
  bool tiltLeft_ = false;
  bool tiltRight_ = false;
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace vex
