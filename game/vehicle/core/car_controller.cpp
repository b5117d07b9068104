/*
 * Gathers the state of the whole vehicle in one place and spreads events and behavior presets to
 * its components. Each frame Update takes the driver's inputs, then reads back what axles and
 * drivetrain made of them, and finally derives speeds and engine figures from those values. The
 * axles in turn copy the driver inputs from here in their own Update. Presets take a second path:
 * enabling the car or a change event starts a routine that writes the preset into the components
 * at the next physics step.
 */
#include "game/vehicle/core/car_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/core/frame_axes.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/powertrain/clutch.hpp"
#include "game/vehicle/powertrain/differential.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

// Road speed in km/h of a wheel of radius `radius` m turning at `rpm`.
constexpr float kRpmTimesRadiusToKmh = 2.f * std::numbers::pi_v<float> * 60.f / 1000.f;

// A sum of axle values over the number of axles it was taken from, counted between 1 and 20.
float MeanOver(float sum, std::size_t count) {
  // The lower bound avoids dividing by zero: no axles means a sum of 0 over 1, which is 0.
  return sum / std::clamp(static_cast<float>(count), 1.f, 20.f);
}

// A handle whose axle is gone adds nothing to the sum but still counts in the divisor: values of 1
// and a dead entry give 0.5.
template <class Field>
float MeanOf(const TORV_AxleList& axles, Field field) {
  if (axles.empty()) return 0.f;
  float sum = 0.f;
  for (const Ref<TORV_Axle>& axle : axles) {
    if (const TORV_Axle* alive = axle.Get()) sum += field(*alive);
  }
  return MeanOver(sum, axles.size());
}

// The mean brake, steer and handbrake of the axles braking, steering and handbraking, read in
// one walk over the axles: the same sums in the same order as a walk over each role's list.
struct PedalMeans {
  float brake = 0.f;
  float steer = 0.f;
  float handbrake = 0.f;
};

// Unlike MeanOf, dead handles are skipped before counting, so they do not lower the mean. An axle
// can have several roles and then adds to several sums.
PedalMeans MeansByRole(const TORV_AxleList& all) {
  float brake = 0.f, steer = 0.f, handbrake = 0.f;
  std::size_t braked = 0, steered = 0, handbraked = 0;
  for (const Ref<TORV_Axle>& entry : all) {
    const TORV_Axle* axle = entry.Get();
    if (!axle) continue;
    if (axle->isBrake) {
      brake += axle->brake;
      ++braked;
    }
    if (axle->isSteer) {
      steer += axle->steer;
      ++steered;
    }
    if (axle->isHandbrake) {
      handbrake += axle->handbrake;
      ++handbraked;
    }
  }
  return {MeanOver(brake, braked), MeanOver(steer, steered), MeanOver(handbrake, handbraked)};
}

// Tests the minimum first, so limits given in the wrong order still have a defined result, which
// std::clamp does not promise.
float Clamped(float value, float minimum, float maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// The preset's steering curve as a factor: relative to its value at standstill (full lock).
AnimationCurve AsSteeringFactor(const AnimationCurve& curve) {
  const float atRest = curve.Evaluate(0.f);
  // The negated test also catches NaN. A start value of zero or less cannot serve as divisor, and
  // a curve that starts at 1 is a factor already.
  if (!(atRest > 0.f) || atRest == 1.f) return curve;
  std::vector<Keyframe> keys = curve.keys();
  for (Keyframe& key : keys) {
    // A curve falling from 40 at standstill to 20 becomes one from 1 to 0.5. The tangents are
    // slopes of the value, so they are divided too or the shape between the keys would change.
    key.value /= atRest;
    if (key.inTangent) *key.inTangent /= atRest;
    if (key.outTangent) *key.outTangent /= atRest;
  }
  return AnimationCurve(keys);
}

}  // namespace

float TORV_CarController::AbsoluteSpeed() const {
  return std::abs(speed);
}

// One grounded axle is enough. The flags come from each axle's Update, so this is as fresh as
// their last frame.
bool TORV_CarController::IsGrounded() {
  TORV_Axles* container = Axles();
  if (!container) return false;
  for (const Ref<TORV_Axle>& axle : container->AxleList()) {
    if (axle && axle->isGrounded) return true;
  }
  return false;
}

void TORV_CarController::SetEngine(bool running) {
  if (TORV_Engine* motor = Engine()) motor->engineRunning = running;
}

void TORV_CarController::OnEnable() {
  TORV_Events::RaiseSpawned(this);
  behaviorChanged_ = TORV_Events::onBehaviorChanged.Add(this, &TORV_CarController::CheckBehavior);
  // The event reports only later changes, so the preset already selected is requested here. It is
  // applied at the next physics step, after the reset below has run.
  CheckBehavior();
  ResetVehicleState();
}

void TORV_CarController::OnDisable() {
  TORV_Events::RaiseDestroyed(this);
  // The handler is bound to this object, so it has to be taken off before the car goes away.
  TORV_Events::onBehaviorChanged.Remove(behaviorChanged_);
}

void TORV_CarController::Update() {
  ReadDriverInputs();
  // Both read the powered axles and the drivetrain: the roles are checked and the components
  // looked up once.
  const TORV_AxleList& powered = PoweredAxles();
  const Drivetrain parts{Engine(), Clutch(), Gearbox(), Differential()};
  GatherComponentValues(powered, parts);
  // Has to follow the call above, since it multiplies with the gear input and clutch value
  // gathered there.
  GatherDrivetrainValues(powered, parts);
}

void TORV_CarController::ReadDriverInputs() {
  const TORV_VehicleInput* input = VehicleInput();
  if (!input) return;
  // Losing control releases every input rather than freezing the last one, so no throttle stays
  // held.
  if (!canControl) {
    driverThrottle = driverBrake = driverSteer = driverHandbrake = driverClutch = driverNos = 0.f;
    return;
  }
  driverThrottle = input->throttleInput;
  driverBrake = input->brakeInput;
  driverSteer = input->steerInput;
  driverHandbrake = input->handbrakeInput;
  driverClutch = input->clutchInput;
  driverNos = input->nosInput;
}

void TORV_CarController::GatherComponentValues(const TORV_AxleList& powered,
                                               const Drivetrain& parts) {
  // Cleared first, so a missing component reads as 0 instead of its last value. The steer angle
  // and the light flags are not cleared and keep theirs.
  fuelInput = appliedThrottle = appliedBrake = appliedSteer = appliedHandbrake = 0.f;
  appliedClutch = gearInput = nosActive = 0.f;
  if (const TORV_Engine* motor = parts.engine) fuelInput = motor->fuelInput;
  appliedThrottle = MeanOf(powered, [](const TORV_Axle& a) { return a.throttle; });
  if (TORV_Axles* container = Axles(); container && !container->AxleList().empty()) {
    const PedalMeans means = MeansByRole(container->AxleList());
    appliedBrake = means.brake;
    appliedSteer = means.steer;
    appliedHandbrake = means.handbrake;
  } else {
    // Without axles the role lists keep what they last held.
    appliedBrake = MeanOf(BrakedAxles(), [](const TORV_Axle& a) { return a.brake; });
    appliedSteer = MeanOf(SteeredAxles(), [](const TORV_Axle& a) { return a.steer; });
    appliedHandbrake = MeanOf(HandbrakedAxles(), [](const TORV_Axle& a) { return a.handbrake; });
  }
  if (const TORV_Clutch* pedal = parts.clutch) appliedClutch = pedal->clutchInput;
  if (const TORV_Gearbox* box = parts.gearbox) gearInput = box->gearInput;
  if (TORV_OtherAddons* addons = OtherAddons()) {
    if (const TORV_Nos* nitro = addons->GetNos()) nosActive = nitro->nosInUse ? 1.f : 0.f;
  }
  if (const TORV_Axle* front = FrontAxle()) steerAngle = front->steerAngle;
  // The manager is in its slot once it has registered: a car without one is not searched for it
  // every frame.
  if (const TORV_Lights* switches = lights.Get()) {
    lowBeamOn = switches->lowBeamHeadLightsOn;
    highBeamOn = switches->highBeamHeadLightsOn;
    indicatorLeftOn = switches->indicatorsLeft;
    indicatorRightOn = switches->indicatorsRight;
    indicatorAllOn = switches->indicatorsAll;
  }
}

void TORV_CarController::GatherDrivetrainValues(const TORV_AxleList& powered,
                                                const Drivetrain& parts) {
  if (const TORV_Engine* motor = parts.engine) {
    engineStarting = motor->engineStarting;
    engineRunning = motor->engineRunning;
    engineRPM = motor->engineRPM;
    minEngineRPM = motor->minEngineRPM;
    maxEngineRPM = motor->maxEngineRPM;
  }
  if (const TORV_Gearbox* box = parts.gearbox) {
    currentGear = box->currentGear;
    currentGearRatio = box->CurrentRatio();
    // The last entry is taken as the top gear and feeds the maximum speed below; back() on an
    // empty list would be undefined.
    lastGearRatio = box->gearRatios.empty() ? 0.f : box->gearRatios.back();
    // Only reverse gives -1; neutral counts as forward.
    direction = box->State() == GearState::InReverseGear ? -1 : 1;
    shiftingNow = box->shiftingNow;
    reversingNow = box->State() == GearState::InReverseGear;
    neutralGear = box->State() == GearState::Neutral;
  }
  if (const TORV_Differential* diff = parts.differential) differentialRatio = diff->finalDriveRatio;

  float rpm = 0.f;
  float radius = 0.f;
  for (const Ref<TORV_Axle>& axle : powered) {
    if (!axle) continue;
    for (TORV_WheelCollider* wheel :
         {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
      if (!wheel || !wheel->IsPhysicsWheelEnabled()) continue;
      // The absolute value keeps wheels turning in opposite directions from cancelling out in the
      // mean.
      rpm += std::abs(wheel->GetPhysicsWheel()->GetRpm());
      radius += wheel->GetPhysicsWheel()->GetRadius();
    }
  }
  // Two wheels per axle are counted whether or not they exist.
  const float divisor = std::clamp(2.f * static_cast<float>(powered.size()), 1.f, 40.f);
  if (rpm > 0.1f) rpm /= divisor;
  if (radius >= 0.1f) radius /= divisor;

  if (const Rigidbody* body = RigidBody()) {
    // The component along the car's forward axis, from m/s to km/h: 10 m/s reads 36, and rolling
    // backwards gives a negative speed. Sideways sliding does not count.
    speed = Vector3::Dot(FrameAxes(GetTransform()).forward, body->GetVelocity()) * 3.6f;
  }
  // Wheels at 500 rpm, a gear ratio of 3 and a final drive of 4 give 6000 with the gear fully
  // engaged. A fully pressed clutch makes the factor 0, which cuts the wheels off from the engine.
  wheelDrivenEngineRPM =
      gearInput * (1.f - appliedClutch) * currentGearRatio * differentialRatio * rpm;
  // A zero ratio (a gearbox without gears, a differential without final drive) gives no road
  // speed rather than an infinite one.
  const bool ratiosKnown = currentGearRatio != 0.f && differentialRatio != 0.f;
  // The reverse way, from engine to road: 6000 rpm through the same ratios turns a 0.35 m wheel at
  // 500 rpm, about 66 km/h.
  engineRPMSpeed =
      ratiosKnown ? engineRPM / currentGearRatio / differentialRatio * radius * kRpmTimesRadiusToKmh
                  : 0.f;
  // The speed at the engine's upper rpm in the last gear: 7000 rpm, ratios of 0.8 and 4 and a 0.35
  // m wheel give about 289 km/h.
  maximumSpeed =
      lastGearRatio != 0.f && differentialRatio != 0.f
          ? radius * kRpmTimesRadiusToKmh * maxEngineRPM / lastGearRatio / differentialRatio
          : 0.f;
  // Built from absolute wheel speeds, so it is not negative in reverse, unlike the speed above.
  // The two differ when the wheels spin or lock.
  wheelSpeed = rpm * radius * kRpmTimesRadiusToKmh;
  if (const TORV_Engine* motor = parts.engine) producedEngineTorque = motor->producedTorqueAsNM;
  if (const TORV_Gearbox* box = parts.gearbox) producedGearboxTorque = box->producedTorqueAsNM;
  if (const TORV_Differential* diff = parts.differential) {
    producedDifferentialTorque = diff->producedTorqueAsNM;
  }
}

void TORV_CarController::OnCollisionEnter(const Collision& collision) {
  // Listeners hear of the collision before damage, particles and sound handle it; each of those is
  // optional.
  TORV_Events::RaiseCollision(this, collision);
  if (TORV_Damage* bodywork = Damage()) bodywork->ProcessCollision(collision);
  if (TORV_Particles* effects = Particles()) effects->CollisionBegin(collision);
  if (TORV_Audio* sounds = VehicleAudio()) sounds->PlayCrashSound(collision);
}

void TORV_CarController::OnCollisionStay(const Collision& collision) {
  // Raises the same event as the first contact, so listeners are called repeatedly while the
  // contact lasts. Damage and crash sound belong to the first contact only.
  TORV_Events::RaiseCollision(this, collision);
  if (TORV_Particles* effects = Particles()) effects->CollisionContinue(collision);
}

void TORV_CarController::OnCollisionExit(const Collision& collision) {
  if (TORV_Particles* effects = Particles()) effects->CollisionEnd(collision);
}

void TORV_CarController::OnWheelDeflated() {
  if (TORV_Audio* sounds = VehicleAudio()) sounds->PlayDeflateSound();
}

void TORV_CarController::OnWheelInflated() {
  if (TORV_Audio* sounds = VehicleAudio()) sounds->PlayInflateSound();
}

void TORV_CarController::CheckBehavior() {
  if (ignoreBehaviorPreset || !Settings().overrideBehavior || !Settings().SelectedBehavior())
    return;
  // Stopping the pending routine first means that several changes before a physics step lead to
  // one application.
  StopRoutine(behaviorRoutine_);
  behaviorRoutine_ = StartRoutine(ApplyBehaviorRoutine());
}

Routine TORV_CarController::ApplyBehaviorRoutine() {
  co_await NextFixedStep{};
  // The selection is read again after the wait, because it may have changed or been cleared
  // meanwhile.
  if (const BehaviorType* behavior = Settings().SelectedBehavior()) ApplyBehavior(*behavior);
}

// Switches and curves are overwritten by the preset, while tuned strengths are mostly just brought
// into its range, so a car keeps its own tuning where the preset allows it. Missing components are
// skipped.
void TORV_CarController::ApplyBehavior(const BehaviorType& b) {
  if (Rigidbody* body = RigidBody()) body->SetAngularDrag(b.angularDrag);
  if (TORV_Stability* aids = Stability()) {
    aids->ABS = b.ABS;
    aids->ESP = b.ESP;
    aids->TCS = b.TCS;
    aids->steeringHelper = b.steeringHelper;
    aids->tractionHelper = b.tractionHelper;
    aids->angularDragHelper = b.angularDragHelper;
    // A strength of 0.9 with limits 0.1 and 0.5 becomes 0.5. The clamped value replaces the stored
    // one, so a later preset starts from 0.5.
    aids->steerHelperStrength = Clamped(aids->steerHelperStrength, b.steeringHelperStrengthMinimum,
                                        b.steeringHelperStrengthMaximum);
    aids->tractionHelperStrength =
        Clamped(aids->tractionHelperStrength, b.tractionHelperStrengthMinimum,
                b.tractionHelperStrengthMaximum);
    aids->angularDragHelperStrength = Clamped(
        aids->angularDragHelperStrength, b.angularDragHelperMinimum, b.angularDragHelperMaximum);
  }
  if (TORV_VehicleInput* input = VehicleInput()) {
    input->steeringCurve = AsSteeringFactor(b.steeringCurve);
    input->steeringLimiter = b.limitSteering;
    input->counterSteering = b.counterSteering;
    input->counterSteerFactor =
        Clamped(input->counterSteerFactor, b.counterSteeringMinimum, b.counterSteeringMaximum);
    // Comes after the new steering settings, so no input shaped by the old ones is carried over.
    input->ResetInputs();
  }
  TORV_Axles* container = Axles();
  // Axle and wheel settings are applied only to vehicles with at least two listed axles.
  if (container && container->AxleList().size() > 1) {
    for (const Ref<TORV_Axle>& entry : container->AxleList()) {
      TORV_Axle* axle = entry.Get();
      if (!axle) continue;
      // The preset only raises the force: a minimum of 1000 lifts the default 500, while an axle
      // at 2000 keeps its value.
      axle->antirollForce = std::max(axle->antirollForce, b.antiRollMinimum);
      axle->steerSpeed = Clamped(axle->steerSpeed, b.steeringSpeedMinimum, b.steeringSpeedMaximum);
      for (TORV_WheelCollider* wheel :
           {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
        if (!wheel) continue;
        wheel->driftMode = b.driftMode;
        // Front or rear is decided by the wheel's position relative to its parent, not by its
        // axle's roles. A wheel at exactly 0 gets the rear curves.
        if (wheel->GetTransform().GetLocalPosition().z > 0.f) {
          wheel->SetForwardFrictionCurve(b.forwardExtremumSlip_F, b.forwardExtremumValue_F,
                                         b.forwardAsymptoteSlip_F, b.forwardAsymptoteValue_F);
          wheel->SetSidewaysFrictionCurve(b.sidewaysExtremumSlip_F, b.sidewaysExtremumValue_F,
                                          b.sidewaysAsymptoteSlip_F, b.sidewaysAsymptoteValue_F);
        } else {
          wheel->SetForwardFrictionCurve(b.forwardExtremumSlip_R, b.forwardExtremumValue_R,
                                         b.forwardAsymptoteSlip_R, b.forwardAsymptoteValue_R);
          wheel->SetSidewaysFrictionCurve(b.sidewaysExtremumSlip_R, b.sidewaysExtremumValue_R,
                                          b.sidewaysAsymptoteSlip_R, b.sidewaysAsymptoteValue_R);
        }
      }
    }
  }
  if (TORV_Gearbox* box = Gearbox()) {
    box->shiftThreshold = b.gearShiftingThreshold;
    box->shiftingTime =
        Clamped(box->shiftingTime, b.gearShiftingDelayMinimum, b.gearShiftingDelayMaximum);
  }
  if (TORV_Differential* diff = Differential()) diff->differentialType = b.differentialType;
}

// Clears the gathered values and driver inputs held here; the components keep their own state, and
// the next Update reads it back in.
void TORV_CarController::ResetState() {
  engineRPM = 0.f;
  currentGear = 0;
  // The ratios go to 1, not 0, because zero is treated as an unknown ratio in the speed formulas.
  currentGearRatio = lastGearRatio = differentialRatio = 1.f;
  speed = wheelSpeed = wheelDrivenEngineRPM = engineRPMSpeed = maximumSpeed = 0.f;
  producedEngineTorque = producedGearboxTorque = producedDifferentialTorque = 0.f;
  direction = 1;
  engineStarting = engineRunning = shiftingNow = neutralGear = reversingNow = false;
  steerAngle = fuelInput = 0.f;
  appliedThrottle = appliedBrake = appliedSteer = appliedHandbrake = appliedClutch = 0.f;
  gearInput = nosActive = 0.f;
  driverThrottle = driverBrake = driverSteer = driverHandbrake = driverClutch = driverNos = 0.f;
  lowBeamOn = highBeamOn = indicatorLeftOn = indicatorRightOn = indicatorAllOn = false;
}

}  // namespace vex
