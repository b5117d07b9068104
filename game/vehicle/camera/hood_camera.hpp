#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class Routine;

// The vehicle camera's mount on the hood. The point may carry its own rigid body on a
// configurable joint to the vehicle's body, so that the view sways with the car; before the
// first frame an unconnected joint is tied to the vehicle's body.
class TORV_HoodCamera : public TORV_Component {
 public:
  // The vehicle camera calls it when it enters the hood view: the point's body stops
  // interpolating after the next physics step, so the view does not lag the car.
  void Settle();
  // The editor's reset: ties a joint to the controller found above, with no pull on the car.
  void Reset();

 protected:
  void Start() override;

 private:
  Routine SettleRoutine();
};

}  // namespace vex
