#pragma once

#include <cctype>
#include <string_view>

namespace vex {

// Names the player never types (axes, control paths, layouts) compare without regard to case, so
// "Horizontal" and "horizontal" name the same axis.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace vex
