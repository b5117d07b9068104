#pragma once

#include <optional>
#include <string_view>

namespace vex {

// The keys of a desktop keyboard that the game and its tools read. `Escape` is also the back key
// of a phone.
enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count  // number of keys, not a key
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Names of keys as control paths give them ("<Keyboard>/leftShift" -> "leftShift") and as a
// player reads them ("Left Shift").
class KeyNames {
 public:
  static std::string_view ControlName(KeyCode key);
  static std::string_view DisplayName(KeyCode key);
  // The key of a control name, compared without regard to case; nullopt for an unknown name.
  static std::optional<KeyCode> FromControlName(std::string_view name);
};

}  // namespace vex
