#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/render/material.hpp"
#include "game/data/replay/ghost_car.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/garage/anti_roll_bar.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/replay_recorder.hpp"
#include "game/race/physics_car/throttle_lift_detector.hpp"
#include "game/race/physics_car/wheel_set.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/run/small_visuals.hpp"

namespace vex {

// The physical car: a rigid body on four wheel colliders with an engine (idle and top rpm,
// engine braking, rev limit), a gearbox (reverse, neutral, forward gears, optional automatic
// choice), foot, extra and hand brakes, steering that tightens with speed, stability aids, the
// suspension, anti-roll and upgrade levels, wheel meshes, brake lights and flares,
// collision events and a debug overlay.
// With a ReplayPlayer on the same object it is a replay copy: the player moves the body and this
// component only turns the wheel meshes and feeds the wheels' replay slip.
// Speeds are km/h, angles degrees.
class CarPhysics : public Behaviour {
 public:
  static constexpr float kVelocityScale = 1.2f;
  static constexpr float kRpmPerRadPerSecond = 9.5493f;
  static constexpr int kNeutral = 1;

  // Inputs, each acting from the next physics step.
  void Throttle(float value);
  void Brake(float value);
  void ExtraBrake(float value);
  void Handbrake(float value);
  void Steer(float value);

  void SetSuspensionLevel(int level);
  void SetAntiRollLevel(int level);
  void SetRideHeightLevel(int level);
  void SetFinalDriveLevel(int level) { finalDriveLevel = level; }
  void SetEngineLevelA(int level) { engineLevelA = level; }
  void SetEngineLevelB(int level) { engineLevelB = level; }
  void SetBrakeLevel(int level) { brakeLevel = level; }
  void SetHandlingLevel(int level) { handlingLevel = level; }

  // Each wheel reads it every physics step.
  float CurrentSpeed() const { return replayMode_ ? ReplaySpeed() : speed_; }
  Vector3 CurrentLocalVelocity() const;
  float ReplaySpeed() const;
  float ReplaySignedSpeed() const;
  Vector3 ReplayLocalVelocity() const;
  const std::string& GearLabel() const { return gearLabel_; }
  int Gear() const { return gear_; }
  bool InReplayMode() const { return replayMode_; }

  void ShiftTo(int gear);
  void TryShift(int gear);
  void SetGear(int gear);

  std::shared_ptr<ReplayRecording> Recording() const;
  // Ends the recorder's recording (none without a recorder), saving it when `save` holds and
  // either `overwrite` does or no file of that name exists yet. `saved` tells whether it was.
  std::shared_ptr<ReplayRecording> StopRecording(bool overwrite, bool save, bool* saved = nullptr);

  void HideForReplay(bool on);
  void ShowForReplay(bool on);

  void ApplySuspensionLevels();
  void ApplyAntiRollLevel();
  void ApplyUpgradeLevels();
  float FinalDriveFactor() const;

  // The car's state as the wheels, the audio and the tests read it.
  float Speed() const { return speed_; }
  float EngineRpm() const { return engineRpm_; }
  float EngineTorque() const { return engineTorque_; }
  float InertiaTorque() const { return inertiaTorque_; }
  float EngineBraking() const { return engineBraking_; }
  float ThrottleInput() const { return throttle_; }
  float BrakeInput() const { return brake_; }
  float DisplaySteerAngle() const { return displaySteer_; }
  float DistanceDriven() const { return distance_; }
  int CrashCount() const { return crashCount_; }
  float ExtraDamping() const { return extraDamping_; }
  const WheelSet* Wheels() const { return wheelSet_.Get(); }
  float BaseAngularDamping() const { return baseDamping_; }

  // Editor fields. Those a physics step never reads come first; those it reads come last, next
  // to the live state below, so that a step touches as few of the car's cache lines as it can
  // (the debug switch shares the first with the flags every frame's walk reads).
  bool showDebugOverlay = false;
  Ref<Transform> centreOfMass;
  int suspensionLevel = 2;
  int antiRollLevel = 2;
  int rideHeightLevel = 2;
  int engineLevelA = 0;
  int engineLevelB = 0;
  int brakeLevel = 0;
  int handlingLevel = 0;
  float baseEmission = 0.0f;
  // Switched with the brake light.
  Ref<LightFlare> brakeFlareLeft;
  Ref<LightFlare> brakeFlareRight;
  float baseTorque = 0.0f;
  float baseBrakeTorque = 0.0f;
  std::vector<Ref<GameObject>> replayHiddenObjects;
  std::vector<Ref<GameObject>> replayShownObjects;
  std::shared_ptr<Material> brakeLightMaterial;
  std::vector<float> gearRatios;
  Ref<PhysicsWheel> frontLeftWheel;
  Ref<PhysicsWheel> frontRightWheel;
  Ref<PhysicsWheel> rearLeftWheel;
  Ref<PhysicsWheel> rearRightWheel;
  Ref<Transform> frontLeftMesh;
  Ref<Transform> frontRightMesh;
  Ref<Transform> rearLeftMesh;
  Ref<Transform> rearRightMesh;
  float maxRpm = 3000.0f;
  float idleRpm = 1000.0f;
  float maxTorque = 400.0f;
  float torqueMultiplier = 30.0f;
  float engineBrakeCoefficient = 0.2f;
  float engineInertia = 0.5f;
  float maxSteerAngle = 15.0f;
  float steerReduction = 1.0f;
  float brakeTorque = 100.0f;
  float sideStiffness = 1.0f;
  float baseSideStiffness = 0.0f;
  float finalDrive = 0.0f;
  int finalDriveLevel = 2;
  bool automatic = false;
  bool autoEngage = true;
  bool rearWheelsDriven = false;
  bool frontWheelsDriven = false;
  bool liveTuning = false;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  // The debug overlay, drawn every frame while it is asked for.
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void LinkCompanions();
  void AutoShift(WheelSet& wheels, float drivenRpm);
  void WorkOutBrakes(WheelSet::Commands& commands) const;
  float WorkOutSteering();
  void UpdateEngine(WheelSet& wheels, float dt, float drivenRpm);
  float WheelEngineRpm(WheelSet& wheels, float dt, float drivenRpm);
  float WorkOutEngineTorque();
  void UpdateBrakeLights(float dt);
  void UpdateWheelVisuals(bool replay, float dt);
  float GearRatio() const;
  Rigidbody* Body();

  // What a live physics step reads comes first, after the editor fields it reads: the rest
  // serves replay copies, levels and labels.
  Ref<Rigidbody> body_;
  Ref<WheelSet> wheelSet_;
  Ref<CarAudio> audio_;
  Ref<CockpitAnimator> cockpit_;
  float baseDamping_ = 0.0f;
  float extraDamping_ = 0.0f;
  float extraDampingTimer_ = 0.2f;
  int gear_ = kNeutral;
  float speed_ = 0.0f;
  float signedSpeed_ = 0.0f;
  Vector3 localVelocity_;
  float handbrake_ = 0.0f;
  float brake_ = 0.0f;
  float extraBrake_ = 0.0f;
  float throttle_ = 0.0f;
  float steer_ = 0.0f;
  float distance_ = 0.0f;
  float driveTime_ = 0.0f;
  float engineRpm_ = 0.0f;
  float previousRpm_ = 0.0f;
  float engineBraking_ = 0.0f;
  float engineTorque_ = 0.0f;
  float inertiaTorque_ = 0.0f;
  float rpmRate_ = 0.0f;
  float wheelRpm_ = 0.0f;
  bool catchingUp_ = false;
  bool replayMode_ = false;
  bool justShifted_ = false;
  float spinAngles_[4] = {};
  float mass_ = 0.0f;
  float displaySteer_ = 0.0f;
  float steerScale_ = 1.0f;
  float steerSensitivity_ = 0.5f;  // the player's stored steering sensitivity
  ThrottleLiftDetector liftDetector_;
  Ref<ReplayRecorder> recorder_;
  Ref<ReplayPlayer> player_;
  Ref<GhostCar> ghost_;
  Ref<AntiRollBar> antiRoll_;
  std::string gearLabel_;
  int crashCount_ = 0;
  float brakeLight_ = 0.0f;
  float gravity_ = 0.0f;

 public:
  Event<> hit;
  Event<> crash;
  Event<int> gearChanged;
  Event<float> throttleLift;
  Event<bool> driveEngaged;
};

}  // namespace vex
