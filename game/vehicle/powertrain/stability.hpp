#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_Axle;

// The electronic driving aids (ABS, ESP, TCS) and the physics helpers (steering, traction and
// angular-drag helpers, drift-angle limiter, drift mode), all run every physics step. ABS, ESP
// and TCS act through the wheels; the helpers act on the body or on the front axle's grip.
class TORV_Stability : public TORV_Component {
 public:
  void ResetState() override;

  bool ABS = true;
  bool ESP = true;
  bool TCS = true;
  float ABSThreshold = 0.35f;
  float ESPThreshold = 0.5f;
  float TCSThreshold = 0.35f;
  float ABSIntensity = 1.f;
  float ESPIntensity = 0.5f;
  float TCSIntensity = 1.f;
  bool ABSEngaged = false;
  bool ESPEngaged = false;
  bool TCSEngaged = false;
  bool steeringHelper = true;
  bool tractionHelper = true;
  bool angularDragHelper = false;
  bool driftAngleLimiter = false;
  float driftAngleLimit = 30.f;
  float driftAngleCorrectionFactor = 3.f;
  float steerHelperStrength = 0.2f;
  float tractionHelperStrength = 0.2f;
  float angularDragHelperStrength = 0.2f;
  float driftAngle = 0.f;  // radians
  float yawRate = 0.f;     // radians per second

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void FixedUpdate() override;

 private:
  void RunESP(TORV_Axle* front, TORV_Axle* rear);
  void RunTCS();
  void RunABS();
  // Both act only while the car touches the ground.
  void SteerHelper(bool grounded);
  void TractionHelper(TORV_Axle* front, bool grounded);
  void AngularDragHelper();
  void LimitDriftAngle();
  void Drift(const TORV_Axle* rear);
};

}  // namespace vex
