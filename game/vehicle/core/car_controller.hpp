#pragma once

#include "engine/core/event.hpp"
#include "engine/core/routine_handle.hpp"
#include "game/vehicle/core/main_component.hpp"

namespace vex {

class Routine;
struct BehaviorType;

// The vehicle's controller on its root object, and its single public state: every frame it takes
// the driver's commands from the input component and gathers speed, engine, gearbox,
// differential and axle values into plain fields that the components, cameras and HUD read. It
// announces the vehicle, reports its collisions and applies the settings' behaviour preset.
class TORV_CarController : public TORV_MainComponent {
 public:
  // Runs before every other vehicle component in every hook.
  static constexpr int kExecutionOrder = -10;
  int ExecutionOrder() const override { return kExecutionOrder; }

  float AbsoluteSpeed() const;
  // At least one axle touches the ground.
  bool IsGrounded();
  bool IsControllable() const { return canControl && !externalControl; }
  void SetCanControl(bool control) { canControl = control; }
  void StartEngine() { SetEngine(true); }
  void KillEngine() { SetEngine(false); }
  void SetEngine(bool running);

  // Applies the settings' selected preset one physics step from now (unless this vehicle
  // ignores presets or none is selected).
  void CheckBehavior();
  // Sets the components from a preset at once.
  void ApplyBehavior(const BehaviorType& behavior);
  // Called by the wheels when a tyre goes flat or is pumped up again.
  void OnWheelDeflated();
  void OnWheelInflated();

  bool canControl = true;
  bool externalControl = false;
  bool ignoreBehaviorPreset = false;
  float engineRPM = 0.f;
  float minEngineRPM = 800.f;
  float maxEngineRPM = 8000.f;
  int currentGear = 0;
  float currentGearRatio = 1.f;
  float lastGearRatio = 1.f;
  float differentialRatio = 1.f;
  float speed = 0.f;  // km/h, negative rolling backwards
  float wheelSpeed = 0.f;
  float maximumSpeed = 0.f;
  float wheelDrivenEngineRPM = 0.f;
  float engineRPMSpeed = 0.f;
  float producedEngineTorque = 0.f;
  float producedGearboxTorque = 0.f;
  float producedDifferentialTorque = 0.f;
  int direction = 1;
  bool engineStarting = false;
  bool engineRunning = false;
  bool shiftingNow = false;
  bool neutralGear = false;
  bool reversingNow = false;
  float steerAngle = 0.f;
  float fuelInput = 0.f;
  float appliedThrottle = 0.f;
  float appliedBrake = 0.f;
  float appliedSteer = 0.f;
  float appliedHandbrake = 0.f;
  float appliedClutch = 0.f;
  float gearInput = 1.f;
  float nosActive = 0.f;
  float driverThrottle = 0.f;
  float driverBrake = 0.f;
  float driverSteer = 0.f;
  float driverHandbrake = 0.f;
  float driverClutch = 0.f;
  float driverNos = 0.f;
  // The lights manager's switches, mirrored every frame.
  bool lowBeamOn = false;
  bool highBeamOn = false;
  bool indicatorLeftOn = false;
  bool indicatorRightOn = false;
  bool indicatorAllOn = false;

 protected:
  friend class TORV_MainComponent;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

 private:
  // The drivetrain's components, looked up once for a frame's gathering.
  struct Drivetrain {
    const TORV_Engine* engine;
    const TORV_Clutch* clutch;
    const TORV_Gearbox* gearbox;
    const TORV_Differential* differential;
  };
  void ReadDriverInputs();
  void GatherComponentValues(const TORV_AxleList& powered, const Drivetrain& parts);
  void GatherDrivetrainValues(const TORV_AxleList& powered, const Drivetrain& parts);
  Routine ApplyBehaviorRoutine();
  void ResetState();

  ListenerId behaviorChanged_;
  RoutineHandle behaviorRoutine_;
};

}  // namespace vex
