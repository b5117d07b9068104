#pragma once

#include <string_view>

namespace vex {

// The package's own layers (the AI drivers' and brake zones' detection layer, a demo's ground),
// found by the name in the table of texts under a key. A program that has not named such a
// layer gets it named in the first free user layer.
class TORV_NamedLayer {
 public:
  // The layer's index, or -1 when every user layer is taken.
  static int Index(std::string_view nameKey);
};

}  // namespace vex
