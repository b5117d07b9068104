#pragma once

namespace vex {

// The package's detection layer, shared by the AI drivers' detection spheres and the brake
// zones. It is looked up by its name; a program that has not named it gets it named in the first
// free user layer.
class TORV_DetectionLayer {
 public:
  // The layer's index, or -1 when every user layer is taken.
  static int Index();
};

}  // namespace vex
