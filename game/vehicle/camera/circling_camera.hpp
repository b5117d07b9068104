#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Transform;

// A camera that circles an object at a fixed distance and pitch (showroom and demo scenes).
class TORV_CirclingCamera : public TORV_GenericComponent {
 public:
  Ref<Transform> lookTarget;
  float distance = 5.f;
  float turnSpeed = 25.f;
  float pitch = 10.f;
  float heading = 0.f;
  float currentPitch = 0.f;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace vex
