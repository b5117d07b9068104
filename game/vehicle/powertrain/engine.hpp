#pragma once

#include <memory>

#include "engine/math/animation_curve.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/event_output.hpp"

namespace vex {

class Routine;

// Turns the driver's throttle into engine speed and torque. Every step the speed moves toward a
// target set by fuel, by how firmly the drivetrain is connected and by the speed the driven
// wheels impose; the torque comes from the torque curve (with the turbo and a one-step
// multiplier) and goes out through the output event, the first link of the torque chain.
class TORV_Engine : public TORV_Component {
 public:
  // The rev limiter cuts fuel from this share of the maximum speed on.
  static constexpr float kRevLimit = 0.975f;
  static constexpr float kStartSeconds = 1.f;

  void StartEngine();
  void KillEngine() { engineRunning = false; }
  void SetEngineRPM(float rpm) { engineRPM = rpm; }
  void MultiplyTorque(float factor) { torqueMultiplier = factor; }
  // A cut asked for from outside the engine (the speed limiter); it holds until cleared and is
  // independent of the rev limiter's own cut.
  void SetExternalFuelCut(bool cut) { externalFuelCut = cut; }
  void ResetState() override;

  // The per-frame step (idle control and fuel) and the physics step's parts, in their order.
  void UpdateFuel();
  void UpdateEngineSpeed(float dt);
  void UpdateTurbo();
  void UpdateTorque();

  bool overrideEngineRPM = false;
  bool engineRunning = true;
  bool engineStarting = false;
  float engineRPM = 0.f;
  float minEngineRPM = 750.f;
  float maxEngineRPM = 7000.f;
  float wantedEngineRPMRaw = 0.f;
  float engineRPMVelocity = 0.f;
  AnimationCurve torqueCurve{{750.f, 0.8f}, {4500.f, 1.f}, {7000.f, 0.85f}};
  bool engineRevLimiter = true;
  bool cutFuel = false;  // the rev limiter's cut
  bool externalFuelCut = false;
  bool turboCharged = false;
  float turboChargePsi = 0.f;
  float turboChargePsiPrevious = 0.f;
  float maxTurboChargePsi = 12.f;
  float turboChargerCoEfficient = 1.75f;
  bool turboBlowOut = false;
  float torqueMultiplier = 1.f;
  float engineFriction = 0.2f;
  float engineInertia = 0.15f;
  float fuelInput = 0.f;
  float idleInput = 0.f;
  float maximumTorqueAsNM = 300.f;
  float producedTorqueAsNM = 0.f;
  TORV_Event_Output outputEvent;
  std::unique_ptr<TORV_Output> outputPayload = std::make_unique<TORV_Output>();

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Update() override;
  void FixedUpdate() override;

 private:
  Routine StartEngineRoutine();
};

}  // namespace vex
