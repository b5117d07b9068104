#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace vex {

// Hides its target while the player drives in the interior camera view, where the target (a
// part of the car's body) would block the view.
class CameraViewToggle : public Behaviour {
 public:
  static constexpr int kInteriorView = 3;

  Ref<Transform> target;

 protected:
  void Update() override;
};

}  // namespace vex
