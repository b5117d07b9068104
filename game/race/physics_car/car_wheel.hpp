#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

class CarAudio;
class CarPhysics;

// One wheel of a physical car, on the object of its wheel collider. Every physics step it
// reshapes the collider's grip curves from the wheel's slip, the car's speed, the brakes and the
// ground surface, hands the collider its torques and steer angle, lays tyre marks and reports its
// slip. A replayed car's wheels only work out a slip from the replayed motion.
class CarWheel : public Behaviour {
 public:
  void SetOwner(CarPhysics* car);
  void SetSpring(float spring);
  void SetDamper(float damper);
  void SetTargetPosition(float target);
  void SetSuspensionTravel(float travel);
  void StoreRayHit(const RaycastHit& hit) { rayHit = hit; }

  float WheelRpm() const {
    const PhysicsWheel* wheel = collider.Get();
    return wheel ? wheel->GetRpm() : 0.0f;
  }
  // 2 while the wheel visibly skids sideways, else 0.
  float SkidIndicator() const;

  void UpdateFriction(float dt);
  void UpdateReplay(float dt);

  float forwardGrip = 2000.0f;
  float forwardSlide = 1000.0f;
  float sideGrip = 2000.0f;
  float sideSlide = 1500.0f;
  bool tyreMarksEnabled = true;
  float tyreMarkThreshold = 5.0f;
  float sidewaysStiffnessFactor = 1.0f;

  Ref<CarPhysics> owner;
  Ref<PhysicsWheel> collider;
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;
  float handbrakeTorque = 0.0f;
  float steerAngle = 0.0f;
  float forwardSlipMagnitude = 0.0f;
  float sideSlipMagnitude = 0.0f;
  float forwardSlip = 0.0f;
  float sideSlip = 0.0f;
  float initialForwardStiffness = 1.0f;
  float initialSidewaysStiffness = 1.0f;
  bool grounded = false;
  GroundSurface surface{23, {}, false, 1.0f, 1.0f};
  bool marksAllowed = true;
  int tyreMarkTrail = -1;
  float speed = 0.0f;
  // The car's sound, told of the slip below every step before any other listener.
  Ref<CarAudio> audio;
  // (surface layer or -1 in the air, slip amount, wheel rpm), once per step.
  Event<int, float, float> slipEvent;
  // What a live step reads ends here, in as few cache lines as it can: the rest serves tyre
  // marks and replayed cars.
  Ref<Rigidbody> body;
  Vector3 velocity;
  RaycastHit rayHit;
  float replaySideGain = 3.0f;
  float replaySideRatioGain = 22.0f;
  float replayMarkFactor = 0.5f;

 protected:
  void Awake() override;

 private:
  void TakeSurface(int layer);
  float SlipAmount() const;
  void ReportSlip(int layer, float amount, float rpm);
  void PlaceTyreMark(const Vector3& point, const Vector3& normal, bool allowed, float amount);
  bool MarksAllowedHere() const;
};

}  // namespace vex
