/*
 * Turns key codes into control names and display names, and control names back into key codes, all
 * from one constant table. The numeric value of a KeyCode is its row number, so both directions
 * work only while the rows stand in enum order. The lookups return views of string literals, which
 * stay valid for the whole run.
 */
#include "engine/input/key_code.hpp"

#include <array>

#include "engine/input/ignore_case.hpp"

namespace vex {
namespace {

struct KeyName {
  std::string_view control;
  std::string_view display;
};

// LeftShift, for example, has the value 42, and row 42 holds "leftShift". A surplus row fails to
// compile, but a shortfall leaves empty names at the end, and swapped rows go unnoticed by the
// compiler.
constexpr std::array<KeyName, kKeyCount> kNames = {{
    {"", ""},
    {"a", "A"},
    {"b", "B"},
    {"c", "C"},
    {"d", "D"},
    {"e", "E"},
    {"f", "F"},
    {"g", "G"},
    {"h", "H"},
    {"i", "I"},
    {"j", "J"},
    {"k", "K"},
    {"l", "L"},
    {"m", "M"},
    {"n", "N"},
    {"o", "O"},
    {"p", "P"},
    {"q", "Q"},
    {"r", "R"},
    {"s", "S"},
    {"t", "T"},
    {"u", "U"},
    {"v", "V"},
    {"w", "W"},
    {"x", "X"},
    {"y", "Y"},
    {"z", "Z"},
    {"0", "0"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"space", "Space"},
    {"enter", "Enter"},
    {"escape", "Escape"},
    {"backspace", "Backspace"},
    {"tab", "Tab"},
    {"leftShift", "Left Shift"},
    {"rightShift", "Right Shift"},
    {"leftCtrl", "Left Control"},
    {"rightCtrl", "Right Control"},
    {"leftAlt", "Left Alt"},
    {"rightAlt", "Right Alt"},
    {"upArrow", "Up Arrow"},
    {"downArrow", "Down Arrow"},
    {"leftArrow", "Left Arrow"},
    {"rightArrow", "Right Arrow"},
    {"f1", "F1"},
    {"f2", "F2"},
    {"f3", "F3"},
    {"f4", "F4"},
    {"f5", "F5"},
    {"f6", "F6"},
    {"f7", "F7"},
    {"f8", "F8"},
    {"f9", "F9"},
    {"f10", "F10"},
    {"f11", "F11"},
    {"f12", "F12"},
}};

}  // namespace

std::string_view KeyNames::ControlName(KeyCode key) {
  // A negative value wraps to a huge index here, so the single upper bound check below rejects it
  // along with Count.
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index].control : std::string_view{};
}

std::string_view KeyNames::DisplayName(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index].display : std::string_view{};
}

std::optional<KeyCode> KeyNames::FromControlName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Row 0 belongs to None and is skipped, so a successful lookup never yields None.
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (EqualsIgnoringCase(kNames[i].control, name)) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace vex
