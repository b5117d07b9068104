#pragma once

#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/physics/wheel/wheel_friction_curve.hpp"
#include "engine/physics/wheel/wheel_hit.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class RandomStream;
class TORV_Axle;
struct GroundMaterialFrictions;

// The vehicle's wheel, next to the engine's physics wheel on the same object. It is the one
// place torques reach the physics wheel: callers add motor, brake and handbrake torque or cut it
// during a step, and the wheel applies the sum once per physics step and clears it. It also
// splits the steering between inner and outer wheel, moves the visible model, deflates, and
// works out its ground, grip and skid sound every step.
class TORV_WheelCollider : public TORV_Component {
 public:
  // The inner wheel of a turn steers ~1.153 × the angle, the outer ~0.921 × (fixed Ackermann).
  static constexpr float kSteerScale = 2.55f;
  static constexpr float kInnerSteer = 25.906507f;
  static constexpr float kOuterSteer = 20.695452f;

  // Asked several times per wheel and step: the known wheel is answered inline.
  PhysicsWheel* GetPhysicsWheel() {
    if (PhysicsWheel* known = wheelCollider.Get()) return known;
    return FindPhysicsWheel();
  }
  // The physics wheel is there and enabled.
  bool IsPhysicsWheelEnabled() {
    const PhysicsWheel* physics = GetPhysicsWheel();
    return physics && physics->IsEnabled();
  }

  void AddMotorTorque(float torque);
  void AddBrakeTorque(float torque);
  // Brake torque that also takes sideways grip (all of 20 % at 1000 N·m or more) for this step.
  void AddHandbrakeTorque(float torque);
  void CutTraction(float factor);
  void CutBrake(float factor);
  void SetSideSlipTractionCut(float factor);
  void ApplySteering(float angle);
  // Both the curve used and the reference curve for drift mode, stiffness 0 until the ground
  // sets it.
  void SetForwardFrictionCurve(float extremumSlip, float extremumValue, float asymptoteSlip,
                               float asymptoteValue);
  void SetSidewaysFrictionCurve(float extremumSlip, float extremumValue, float asymptoteSlip,
                                float asymptoteValue);
  // Lets the air out: a smaller radius, less grip, and a push to one side of the car, drawn
  // from DeflationPushes.
  void Deflate();
  void Inflate();
  void ResetState() override;

  // The side pushes of deflating tyres draw from a stream of their own, so that the numbers the
  // looks and sounds draw never change how a car leaves a stinger. Starts from
  // Random::kStartSeed in a fresh process (and after StaticState::ResetAll).
  static RandomStream& DeflationPushes();

  // The ground cell (column, row) of the terrain's splat map under a world point.
  static void TerrainToAlphamap(const Vector3& terrainPosition, const Vector3& terrainSize,
                                int alphamapWidth, int alphamapHeight, const Vector3& point,
                                float& column, float& row);

  Ref<PhysicsWheel> wheelCollider;
  Ref<TORV_Axle> connectedAxle;
  WheelHit wheelHit;
  bool alignWheelModel = true;
  bool isGrounded = false;
  bool isSkidding = false;
  int groundIndex = 0;
  float motorTorque = 0.f;
  float brakeTorque = 0.f;
  float handbrakeGripLoss = 0.f;
  Ref<Transform> wheelModel;
  float wheelSpinAngle = 0.f;
  float camber = 0.f;
  float caster = 0.f;
  float offset = 0.f;
  float totalSlip = 0.f;
  float sidewaysSlip = 0.f;
  float forwardSlip = 0.f;
  float bumpForce = 0.f;
  float lastSuspensionForce = 0.f;
  WheelFrictionCurve forwardFrictionCurve;
  WheelFrictionCurve sidewaysFrictionCurve;
  WheelFrictionCurve defaultForwardFrictionCurve;
  WheelFrictionCurve defaultSidewaysFrictionCurve;
  Ref<AudioSource> skidAudioSource;
  std::shared_ptr<AudioClip> skidClip;
  float skidVolume = 0.f;
  float sideSlipTractionCut = 0.f;
  float tractionCut = 0.f;
  float brakeCut = 0.f;
  bool deflated = false;
  float deflatedRadiusMultiplier = 0.8f;
  float deflatedStiffnessMultiplier = 0.5f;
  float defaultRadius = -1.f;
  bool driftMode = false;
  float driftForwardMinimum = 0.75f;
  float driftForwardMaximum = 1.25f;
  float driftSidewaysMinimum = 0.45f;
  float driftSidewaysMaximum = 1.f;
  float driftFactor = 0.f;
  bool drawSkidmarks = true;
  float skidmarkWidth = 0.25f;
  int lastSkidmarkIndex = -1;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  PhysicsWheel* FindPhysicsWheel();
  void UseFixedWheelSettings();
  void CreateModelPivot();
  void AlignWheelModel();
  void ApplyMotorTorque();
  void ApplyBrakeTorque();
  void UpdateGroundMaterial(const TORV_GroundMaterials& grounds);
  // The ground entry of the terrain layer under this wheel: 0 while the terrains are not read
  // yet, -1 when the hit is no known terrain (the ground index then stays).
  int TerrainGroundIndex(const std::shared_ptr<PhysicsMaterial>& material);
  void UpdateFriction(const GroundMaterialFrictions& ground);
  void ApplyDrift();
  void UpdateSkidmarks(const GroundMaterialFrictions& ground);
  void UpdateSkidSound(const GroundMaterialFrictions& ground);
  float LocalSideways() const;
  float LocalForward() const;
};

}  // namespace vex

// The axle is complete wherever a wheel is (copying a wheel copies its reference to the axle).
#include "game/vehicle/core/axle.hpp"  // IWYU pragma: export
