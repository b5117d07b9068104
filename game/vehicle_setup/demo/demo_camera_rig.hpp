#pragma once

namespace vex {

class TORV_Camera;

// The demo scenes' camera: the vehicle camera rig with the main camera under its pivot, and the
// roadside and cinematic cameras that give it all six modes. Built before the player's car, so
// that the scene manager hands the car to the rig when the car announces itself.
class TORV_DemoCameraRig {
 public:
  static TORV_Camera& Build();
};

}  // namespace vex
