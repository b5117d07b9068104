#pragma once

#include <string_view>

#include "engine/anim/ease.hpp"

namespace vex {

// The ease curves the scale animations name: by kind (-1, 1, 2, any other) or by name.
class ScaleEase {
 public:
  static Ease OfKind(int kind);
  static Ease Named(std::string_view name);
};

}  // namespace vex
