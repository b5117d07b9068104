#pragma once

#include <vector>

#include "engine/core/transform.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/core/wheel_collider.hpp"

namespace vex {

class TORV_Axle;
using TORV_AxleList = std::vector<Ref<TORV_Axle>>;

// Two wheels and what they get each physics step: motor torque from the differential, brake and
// handbrake torque from the pedals, a rate-limited steer angle, and the anti-roll bar's forces.
class TORV_Axle : public TORV_Component {
 public:
  // Steering follows the wheel at this many degrees per second (times `steerSpeed`).
  static constexpr float kSteerRate = 150.f;
  // The handbrake does nothing below this pull.
  static constexpr float kHandbrakeThreshold = 0.2f;

  void SetMotorTorque(float left, float right) {
    leftMotorTorque = left;
    rightMotorTorque = right;
  }
  void ResetState() override;

  Ref<Transform> leftWheelModel;
  Ref<Transform> rightWheelModel;
  Ref<TORV_WheelCollider> leftWheelCollider;
  Ref<TORV_WheelCollider> rightWheelCollider;
  float antirollForce = 500.f;
  bool isPower = false;
  bool isSteer = false;
  bool isBrake = false;
  bool isHandbrake = false;
  float powerMultiplier = 1.f;
  float steerMultiplier = 1.f;
  float brakeMultiplier = 1.f;
  float handbrakeMultiplier = 1.f;
  float throttle = 0.f;
  float brake = 0.f;
  float steer = 0.f;
  float handbrake = 0.f;
  float steerAngle = 0.f;
  float steerSpeed = 1.f;
  bool isGrounded = false;
  float maxBrakeTorque = 3500.f;
  float maxSteerAngle = 40.f;
  float sidewaysGripMultiplier = 1.f;
  float leftMotorTorque = 0.f;
  float rightMotorTorque = 0.f;
  float brakeTorque = 0.f;
  float handbrakeTorque = 0.f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // Both take the axle's wheels as the step found them (either may be missing).
  void AntiRoll(TORV_WheelCollider* left, TORV_WheelCollider* right);
  void ApplyToWheels(TORV_WheelCollider* leftWheel, TORV_WheelCollider* rightWheel);
  // The gearbox is in park: the brakes hold at full torque.
  bool ParkHold();
};

}  // namespace vex
