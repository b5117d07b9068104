#pragma once

#include <string>
#include <string_view>

namespace vex {

// The program's fixed texts (storage keys, event names, messages, object and resource names),
// filled at start-up by each subsystem under keys named by role ("prefs.cash", "scene.menu").
class Texts {
 public:
  static void Set(std::string_view key, std::string_view text);
  static bool Has(std::string_view key);
  // The text of `key`; an unknown key logs once and answers the key itself, so a missing entry
  // shows up in the game instead of crashing it.
  static const std::string& Get(std::string_view key);
  static void Clear();
};

}  // namespace vex
