#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Animator;

// Feeds a driver model's animator from its vehicle: the steering (smoothed), reversing, gear
// shifts and hard knocks, each as an animator parameter.
class TORV_DriverAnimator : public TORV_GenericComponent {
 public:
  // A knock at this relative speed (m/s) or more makes the driver flinch.
  static constexpr float kImpactSpeed = 2.5f;

  Ref<TORV_CarController> vehicle;
  Ref<Animator> animator;
  std::string steerParameter;
  std::string shiftParameter;
  std::string impactParameter;
  std::string reverseParameter;
  float steer = 0.f;
  float localSpeed = 0.f;
  bool reversing = false;
  float impactTimer = 0.f;
  float shiftTimer = 0.f;

 protected:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace vex
