#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class GameObject;
class VEXCameraController;

// The speed is shown once: the speedometer in the views from outside the car, the dashboard's
// readouts (its speed figure, gear and rev dial) in the view from the driver's seat.
class CockpitReadouts : public Behaviour {
 public:
  Ref<VEXCameraController> camera;
  std::vector<Ref<GameObject>> outsideParts;
  std::vector<Ref<GameObject>> insideParts;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show(bool inside);

  int shown_ = -1;  // 1 inside, 0 outside, -1 before the first frame
};

}  // namespace vex
