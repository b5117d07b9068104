/*
 * Collects device reports in raw fields and, once per frame, turns them into the steady values
 * that queries return. Setters may run many times between frames; Sample then derives presses,
 * releases and movement, and clears the press counters, scroll and typed text for the next gap.
 * Acceleration, mouse presence and touch support skip this step and are visible at once.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>

#include "engine/core/static_state.hpp"

namespace vex {

InputState& InputState::Get() {
  static InputState* state = [] {
    auto* created = new InputState();  // outlives static teardown, like the engine systems
    StaticState::RegisterReset([] { *state = InputState(); });
    return created;
  }();
  return *state;
}

void InputState::Switch::Set(bool down) {
  // Repeated reports of the same state, such as keyboard auto-repeat, are ignored, so the counters
  // count real changes.
  if (down == rawHeld) return;
  rawHeld = down;
  if (down) {
    ++rawPresses;
  } else {
    ++rawReleases;
  }
}

void InputState::Switch::Sample() {
  const bool wasHeld = held;
  // For a tap between two frames, rawPresses is 1 and rawHeld is false: this frame gives pressed
  // and held, and the next one, through releaseOwed, gives released with held false.
  pressed = rawPresses > 0 && !wasHeld;
  released = releaseOwed || (rawReleases > 0 && wasHeld);
  releaseOwed = false;
  held = rawHeld;
  if (pressed && !rawHeld) {
    // Pressed and let go before this frame: held for this frame, released in the next one.
    held = true;
    releaseOwed = true;
  }
  rawPresses = 0;
  rawReleases = 0;
}

void InputState::Sample() {
  for (auto& key : keys_) key.Sample();
  for (auto& button : mouse_.buttons) button.Sample();
  // Must come before position is overwritten, or the delta would be zero.
  mouse_.delta = mouse_.rawPosition - mouse_.position;
  mouse_.position = mouse_.rawPosition;
  mouse_.scroll = mouse_.rawScroll;
  mouse_.rawScroll = {};
  // Assigned, not swapped: both buffers keep their room, so typing allocates only to grow.
  typed_.assign(rawTyped_);
  rawTyped_.clear();
  SampleTouches();
  if (gamepad_) {
    gamepad_->previous_ = gamepad_->buttons_;
    gamepad_->buttons_ = rawPad_;
    gamepad_->sticks_ = rawSticks_;
  }
}

void InputState::SampleTouches() {
  // Touches reported as ended last frame are gone now.
  std::erase_if(rawTouches_, [](const RawTouch& t) { return t.endReported; });
  touches_.clear();
  for (auto& raw : rawTouches_) {
    Touch touch;
    touch.fingerId = raw.fingerId;
    touch.position = raw.position;
    // Began is tested first, so a touch that came and went between frames is reported as Began
    // now, as Ended in the next frame, and erased in the one after.
    if (raw.began) {
      touch.phase = TouchPhase::Began;
      touch.deltaPosition = {};
      raw.began = false;
    } else if (raw.ended) {
      touch.phase = raw.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      raw.endReported = true;
      touch.deltaPosition = raw.position - raw.sampledPosition;
    } else {
      touch.deltaPosition = raw.position - raw.sampledPosition;
      touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    raw.sampledPosition = raw.position;
    touches_.push_back(touch);
  }
}

void InputState::ReleaseAll() {
  // Going through Set lets the next Sample report proper releases; keys already up are left alone.
  for (int i = 0; i < kKeyCount; ++i) keys_[i].Set(false);
  for (auto& button : mouse_.buttons) button.Set(false);
  for (auto& raw : rawTouches_) {
    raw.ended = true;
    raw.canceled = true;
  }
  rawPad_ = {};
  rawSticks_ = {};
  rawTyped_.clear();
}

void InputState::SetKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  keys_[Index(key)].Set(down);
}

void InputState::SetMouseButton(int button, bool down) {
  if (ValidMouse(button)) mouse_.buttons[button].Set(down);
}

void InputState::TouchDown(int fingerId, Vector2 position) {
  // Ended touches are passed over: a finger id reused before its old touch is gone gets an entry
  // of its own.
  auto it = std::find_if(rawTouches_.begin(), rawTouches_.end(),
                         [&](const RawTouch& t) { return t.fingerId == fingerId && !t.ended; });
  if (it != rawTouches_.end()) {
    it->position = position;  // a second down of a finger already down is a move
    return;
  }
  RawTouch touch;
  touch.fingerId = fingerId;
  touch.position = position;
  touch.sampledPosition = position;
  touch.began = true;
  rawTouches_.push_back(touch);
}

void InputState::TouchMove(int fingerId, Vector2 position) {
  for (auto& raw : rawTouches_) {
    if (raw.fingerId == fingerId && !raw.ended) raw.position = position;
  }
}

void InputState::TouchUp(int fingerId, Vector2 position) {
  for (auto& raw : rawTouches_) {
    if (raw.fingerId == fingerId && !raw.ended) {
      raw.position = position;
      raw.ended = true;
    }
  }
}

void InputState::TouchCancel(int fingerId) {
  for (auto& raw : rawTouches_) {
    if (raw.fingerId == fingerId && !raw.ended) {
      raw.ended = true;
      raw.canceled = true;
    }
  }
}

void InputState::ConnectGamepad(std::string layout) {
  gamepad_ = std::make_unique<Gamepad>(std::move(layout));
  // Raw values of an earlier gamepad must not show up on the new one.
  rawPad_ = {};
  rawSticks_ = {};
}

void InputState::DisconnectGamepad() {
  gamepad_.reset();
}

void InputState::SetGamepadButton(GamepadButton button, float value) {
  rawPad_[static_cast<int>(button)] = std::clamp(value, 0.f, 1.f);
}

void InputState::SetGamepadStick(GamepadStick stick, Vector2 value) {
  // Limits the length, not each component: (1, 1) becomes about (0.71, 0.71).
  rawSticks_[static_cast<int>(stick)] = Vector2::ClampMagnitude(value, 1.f);
}

bool InputState::AnyKeyPressed() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Switch& s) { return s.pressed; });
}

KeyCode InputState::FirstKeyPressed() const {
  // Slot 0 is passed over. With several keys pressed in one frame the lowest code wins, not the
  // key pressed earliest.
  for (int i = 1; i < kKeyCount; ++i) {
    if (keys_[i].pressed) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

}  // namespace vex
