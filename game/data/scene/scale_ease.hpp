#pragma once

#include <string_view>

#include "engine/anim/ease.hpp"

namespace vex {

// The ease curves the scale animations name: by kind or, as content writes it, by name.
class ScaleEase {
 public:
  // -1 steady, 1 pop, 2 settle, any other kind swing (see `Eases`).
  static Ease OfKind(int kind);
  static Ease Named(std::string_view name);
};

}  // namespace vex
