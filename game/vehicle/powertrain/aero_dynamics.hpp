#pragma once

#include "engine/core/transform.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// The vehicle's centre-of-mass point and the speed-dependent forces the wheels do not give:
// downforce, air resistance and rolling resistance. It also rights a vehicle that lies on its
// side for a while.
class TORV_AeroDynamics : public TORV_Component {
 public:
  Transform* GetCOM();
  void SetCOM(Transform* point) { COM = point; }
  void ResetState() override { autoResetTimer = 0.f; }

  Ref<Transform> COM;
  float downForce = 10.f;
  float airResistance = 10.f;
  float wheelResistance = 10.f;
  bool dynamicCOM = false;
  bool autoReset = true;
  float autoResetTime = 3.f;
  float autoResetTimer = 0.f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void ApplyCenterOfMass();
  void AutoReset();
};

}  // namespace vex
