/*
 * Translates SDL events into InputFeed calls, remembering between events just what gestures need:
 * the last pointer position, which simulated fingers are down, and a pinch's centre and spread.
 * Handle does the work event by event, while Update uses elapsed time to lift the fingers of a
 * wheel pinch, since a wheel has no release event. Ctrl-drags and wheel pinches share the two
 * finger ids and the pinch centre. One game controller is open at a time, and its connection and
 * loss are reported in pairs.
 */
#include "engine/view/input_bridge.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace vex {
namespace {

constexpr int kPointerFinger = 0;
constexpr int kSecondFinger = 1;
constexpr float kTilt = 0.6f;            // g, sideways, while a tilt key is held
constexpr float kWheelPinchStep = 12.f;  // pixels the fingers part per wheel notch
constexpr float kPinchRest = 0.25f;      // seconds without the wheel that end a pinch
// The code uses this as the distance of each finger from the centre, so a pinch starts with the
// fingers 120 pixels apart and one wheel notch changes that gap by 24.
constexpr float kPinchStart = 60.f;      // pixels between the fingers when a pinch starts

// A reflection through a point: about (100, 100), the point (130, 90) becomes (70, 110), so
// `about` stays midway between the two.
Vector2 Mirror(Vector2 point, Vector2 about) {
  return {2.f * about.x - point.x, 2.f * about.y - point.y};
}

// SDL names face buttons by their Xbox labels, and here they become positions, A being the lowest.
// A button with no counterpart gives nullopt, and Handle then ignores it.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStickPress;
    default:
      return std::nullopt;
  }
}

}  // namespace

// With a controller open this calls into SDL, so the bridge has to be destroyed before SDL's
// controller subsystem shuts down.
InputBridge::~InputBridge() {
  CloseController();
}

std::optional<KeyCode> InputBridge::KeyOf(int scancode) {
  // The three range tests rely on both enums numbering these keys consecutively in the same order:
  // SDL_SCANCODE_C is 2 past A, so it becomes KeyCode::A + 2.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
  // SDL places 0 after 9, so this range leaves it out and the switch below handles it.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    // Android's back button arrives as this scan code and so acts as Escape.
    case SDL_SCANCODE_AC_BACK:
      return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::RightAlt;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    default:
      return std::nullopt;
  }
}

void InputBridge::Pointer(Vector2 position, int screenHeight) {
  // In a window 720 pixels high, an event at y = 100 is stored as 620.
  pointer_ = {position.x, static_cast<float>(screenHeight) - position.y};
}

void InputBridge::Tilt() {
  // With both tilt keys held the two terms cancel, and the phone lies level again.
  const float x = (tiltRight_ ? kTilt : 0.f) - (tiltLeft_ ? kTilt : 0.f);
  // A phone held in landscape, face up, tipped sideways.
  InputFeed::SetAcceleration({x, 0.f, -1.f});
}

void InputBridge::OpenController(int joystickIndex) {
  // While one controller is open, a further one is ignored. The index is SDL's device index, not
  // the instance id that a removal event carries.
  if (controller_ || !SDL_IsGameController(joystickIndex)) return;
  controller_ = SDL_GameControllerOpen(joystickIndex);
  if (!controller_) return;
  const char* layout = "Gamepad";
  switch (SDL_GameControllerGetType(controller_)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      layout = "DualShockGamepad";
      break;
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      layout = "XInputController";
      break;
    default:
      break;
  }
  Log::Info("gamepad connected: {}", SDL_GameControllerName(controller_));
  InputFeed::ConnectGamepad(layout);
}

void InputBridge::CloseController() {
  // Lets both the destructor and a removal event call this freely: a second call does nothing, so
  // no disconnection is reported without a connection.
  if (!controller_) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  InputFeed::DisconnectGamepad();
}

void InputBridge::Handle(const SDL_Event& event, int screenHeight) {
  switch (event.type) {
    case SDL_TEXTINPUT:
      // Text comes only while a text field is edited; one pushed before the field took the
      // keyboard is not the field's.
      if (SDL_IsTextInputActive()) InputFeed::TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Scancode code = event.key.keysym.scancode;
      // The edited text's own keys, held keys repeating as they do in any text box.
      if (down && SDL_IsTextInputActive()) {
        // SDL sends no text event for Backspace or Enter, so they are fed as control characters.
        // This stands before the repeat check so that holding Backspace goes on deleting.
        if (code == SDL_SCANCODE_BACKSPACE) InputFeed::TypeText("\b");
        if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) InputFeed::TypeText("\n");
      }
      // From here on a held key counts as one press; its repeats would otherwise set the same key
      // down again and again.
      if (event.key.repeat) break;
      // These two keys end here as tilt and are not passed on as keys; KeyOf has no entry for them
      // either.
      if (code == SDL_SCANCODE_COMMA || code == SDL_SCANCODE_PERIOD) {
        (code == SDL_SCANCODE_COMMA ? tiltLeft_ : tiltRight_) = down;
        Tilt();
        break;
      }
      if (const auto key = KeyOf(code)) InputFeed::SetKey(*key, down);
      break;
    }
    case SDL_MOUSEMOTION: {
      Pointer({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
              screenHeight);
      InputFeed::MouseMove(pointer_);
      if (fingerDown_) InputFeed::TouchMove(kPointerFinger, pointer_);
      // The second finger keeps the pinch centre at the midpoint: when the pointer moves 30 pixels
      // right of it, this finger goes 30 pixels left, and the gap is 60.
      if (secondFinger_) InputFeed::TouchMove(kSecondFinger, Mirror(pointer_, pinchCentre_));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Pointer({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
              screenHeight);
      // The position goes out before the button, so the press lands where the click happened even
      // if no motion event came first.
      InputFeed::MouseMove(pointer_);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
      if (button < 0) break;
      InputFeed::SetMouseButton(button, down);
      if (button != 0) break;
      // fingerDown_ pairs each TouchUp from a drag with an earlier TouchDown: a release whose
      // press was not seen here lifts nothing.
      if (down && !fingerDown_) {
        fingerDown_ = true;
        InputFeed::TouchDown(kPointerFinger, pointer_);
        // Ctrl is read at the press alone, so letting go of it during the drag keeps the second
        // finger down until the button is released.
        if (SDL_GetModState() & KMOD_CTRL) {
          // The second finger starts on the first and moves opposite it: a pinch or spread.
          secondFinger_ = true;
          pinchCentre_ = pointer_;
          InputFeed::TouchDown(kSecondFinger, pointer_);
        }
      } else if (!down && fingerDown_) {
        fingerDown_ = false;
        InputFeed::TouchUp(kPointerFinger, pointer_);
        if (secondFinger_) InputFeed::TouchUp(kSecondFinger, Mirror(pointer_, pinchCentre_));
        secondFinger_ = false;
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      const float notches = event.wheel.preciseY;
      // A drag already holds the pointer finger's id, so while one is under way the wheel scrolls
      // even with Ctrl held.
      if (!(SDL_GetModState() & KMOD_CTRL) || fingerDown_) {
        InputFeed::MouseScroll({event.wheel.preciseX, notches});
        break;
      }
      // Ctrl and the wheel: two fingers about the pointer part (up) or close (down).
      if (!pinching_) {
        pinching_ = true;
        pinchCentre_ = pointer_;
        pinchSpread_ = kPinchStart;
        InputFeed::TouchDown(kPointerFinger, {pinchCentre_.x - pinchSpread_, pinchCentre_.y});
        InputFeed::TouchDown(kSecondFinger, {pinchCentre_.x + pinchSpread_, pinchCentre_.y});
      }
      // The floor keeps the fingers from meeting or crossing: five notches down from 60 would give
      // 0 and are held at 4, leaving them 8 pixels apart.
      pinchSpread_ = std::max(4.f, pinchSpread_ + notches * kWheelPinchStep);
      // Each notch restarts the rest timer, so a run of notches makes one continuous pinch.
      pinchRest_ = 0.f;
      InputFeed::TouchMove(kPointerFinger, {pinchCentre_.x - pinchSpread_, pinchCentre_.y});
      InputFeed::TouchMove(kSecondFinger, {pinchCentre_.x + pinchSpread_, pinchCentre_.y});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A removal event names the device by instance id, so the open controller's own id is looked
      // up for comparison; the loss of another device changes nothing.
      if (controller_ &&
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which)
        CloseController();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = ButtonOf(event.cbutton.button))
        InputFeed::SetGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.f : 0.f);
      break;
    // The event serves as a signal only: both sticks and both triggers are read afresh from the
    // open controller.
    case SDL_CONTROLLERAXISMOTION: {
      if (!controller_) break;
      const auto axis = [&](SDL_GameControllerAxis a) {
        // SDL's axes run from -32768 to 32767, so the lowest value divides to slightly less than
        // -1 and needs the clamp. Triggers start at 0 and come out between 0 and 1.
        return std::clamp(static_cast<float>(SDL_GameControllerGetAxis(controller_, a)) / 32767.f,
                          -1.f, 1.f);
      };
      // SDL's sticks point down for positive y; the game's point up.
      InputFeed::SetGamepadStick(
          GamepadStick::Left, {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
      InputFeed::SetGamepadStick(GamepadStick::Right, {axis(SDL_CONTROLLER_AXIS_RIGHTX),
                                                       -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
      InputFeed::SetGamepadButton(GamepadButton::LeftTrigger,
                                  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
      InputFeed::SetGamepadButton(GamepadButton::RightTrigger,
                                  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
      break;
    }
    default:
      break;
  }
}

void InputBridge::Update(float realDelta) {
  if (!pinching_) return;
  pinchRest_ += realDelta;
  // At 60 frames a second the fingers stay down for about 15 frames after the last notch.
  if (pinchRest_ < kPinchRest) return;
  pinching_ = false;
  // The fingers lift where the last notch left them, so the release adds no movement to the
  // gesture.
  InputFeed::TouchUp(kPointerFinger, {pinchCentre_.x - pinchSpread_, pinchCentre_.y});
  InputFeed::TouchUp(kSecondFinger, {pinchCentre_.x + pinchSpread_, pinchCentre_.y});
}

}  // namespace vex
