/*
 * Turns the torques and steer angle stored on a wheel into grip curves and inputs for its physics
 * collider. A live step reads the ground contact, looks the surface up when the layer changes,
 * derives the slips, rewrites both friction curves and then hands over torque, brake and steering.
 * A replayed step leaves the curves alone and works out a side slip from the car's local velocity
 * and the stored ray hit. Both paths share the surface, velocity and mark trail, and both end in
 * the same mark and slip report helpers.
 */
#include "game/race/physics_car/car_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/time/time.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/presentation/tyre_mark_mesh.hpp"

namespace vex {
namespace {

constexpr int kDefaultSurfaceLayer = 23;
constexpr float kSlowBrakeSpeed = 7.0f;     // km/h
constexpr float kMediumBrakeSpeed = 12.0f;  // km/h
constexpr float kSlowSideSpeed = 8.0f;      // km/h
// Scales the replayed car's local velocity before both the slip and the mark offset are worked out
// from it.
constexpr float kReplayVelocityShare = 0.79f;
// Below this forward speed (m/s) a replayed wheel has no slip ratio: it would grow without bound.
constexpr float kReplayMinForward = 0.1f;

}  // namespace

// The stiffness values read here are the baseline for every later step. UpdateFriction multiplies
// from them and not from the collider's current stiffness, which would compound the surface factor
// step after step.
void CarWheel::Awake() {
  collider = Ref<PhysicsWheel>(GetGameObject().GetComponent<PhysicsWheel>());
  if (PhysicsWheel* wheel = collider.Get()) {
    initialForwardStiffness = wheel->GetForwardFriction().stiffness;
    initialSidewaysStiffness = wheel->GetSidewaysFriction().stiffness;
  }
  TakeSurface(kDefaultSurfaceLayer);
  marksAllowed = true;
  Rigidbody* rootBody = GetTransform().Root().GetGameObject().GetComponent<Rigidbody>();
  body = Ref<Rigidbody>(rootBody);
  if (rootBody) velocity = rootBody->GetVelocity();
}

void CarWheel::SetOwner(CarPhysics* car) {
  owner = Ref<CarPhysics>(car);
}

// Without a GroundSurfaces object the wheel gets a neutral surface: no marks and grip factors of
// 1, so the collider keeps its initial stiffness. The layer is stored even then, so the callers'
// layer comparison does not come back here until the ground changes.
void CarWheel::TakeSurface(int layer) {
  if (GroundSurfaces* surfaces = GroundSurfaces::Find()) {
    surface = surfaces->Lookup(layer);
  } else {
    surface = GroundSurface{layer, {}, false, 1.0f, 1.0f};
  }
}

// Reads the whole spring, changes one field and writes it back, so the damper and target position
// keep their values. SetDamper and SetTargetPosition work the same way.
void CarWheel::SetSpring(float spring) {
  if (PhysicsWheel* wheel = collider.Get()) {
    JointSpring s = wheel->GetSuspensionSpring();
    s.spring = spring;
    wheel->SetSuspensionSpring(s);
  }
}

void CarWheel::SetDamper(float damper) {
  if (PhysicsWheel* wheel = collider.Get()) {
    JointSpring s = wheel->GetSuspensionSpring();
    s.damper = damper;
    wheel->SetSuspensionSpring(s);
  }
}

void CarWheel::SetTargetPosition(float target) {
  if (PhysicsWheel* wheel = collider.Get()) {
    JointSpring s = wheel->GetSuspensionSpring();
    s.targetPosition = target;
    wheel->SetSuspensionSpring(s);
  }
}

void CarWheel::SetSuspensionTravel(float travel) {
  if (PhysicsWheel* wheel = collider.Get()) wheel->SetSuspensionDistance(travel);
}

// The side slip is judged relative to wheel speed: at 400 rpm it must exceed 2, since 2 / 400 *
// 1000 = 5. The 50 rpm condition comes first and so also keeps the division away from zero.
float CarWheel::SkidIndicator() const {
  const float rpm = WheelRpm();
  if (std::abs(rpm) > 50.0f && grounded && std::abs(sideSlip / std::abs(rpm) * 1000.0f) > 5.0f) {
    return 2.0f;
  }
  return 0.0f;
}

// Negative forward slip weighs 1.7 times as much: -2 forward with 1 sideways gives 4.4, while +2
// with 1 gives 3.
float CarWheel::SlipAmount() const {
  return (forwardSlip < 0.0f ? 1.7f * std::abs(forwardSlip) : std::abs(forwardSlip)) +
         std::abs(sideSlip);
}

bool CarWheel::MarksAllowedHere() const {
  return surface.leavesMarks && tyreMarksEnabled && marksAllowed;
}

// Reads the torques, steer angle and stiffness factor stored on the wheel, so they must be set
// before this call. Without a collider it returns at once and reports no slip.
void CarWheel::UpdateFriction(float /*dt*/) {
  PhysicsWheel* wheel = collider.Get();
  if (!wheel) return;
  const CarPhysics* car = owner.Get();
  speed = car ? car->CurrentSpeed() : 0.0f;
  grounded = false;
  // Divides the forward curve below and multiplies the motor torque at the end. In the air it
  // stays 1, so the torque passes unchanged.
  float k = 1.0f;  // traction divisor
  if (const WheelHit* contact = wheel->GroundHit()) {
    const WheelHit& hit = *contact;
    grounded = true;
    if (const Collider* ground = hit.GetCollider()) {
      const int layer = ground->GetGameObject().GetLayer();
      if (layer != surface.layer) TakeSurface(layer);
    }
    forwardSlip = std::clamp(hit.forwardSlip, -20.0f, 20.0f);
    sideSlip = hit.sidewaysSlip;
    forwardSlipMagnitude = std::abs(forwardSlip);
    sideSlipMagnitude = std::abs(sideSlip);

    WheelFrictionCurve forward = wheel->GetForwardFriction();
    // A slip of 1 gives 1.2, so a grip of 2000 drops to about 1667 while a motor torque of 100
    // rises to 120. From a slip of 2 upwards the divisor stays 1; at the lower slip limit of -20
    // it reaches 5.
    if (forwardSlip < 2.0f) k = std::clamp(1.0f + std::abs(forwardSlip) / 5.0f, 1.0f, 20.0f);
    if (brakeTorque > 1.0f) {
      // Braking grip is strongest at crawling speed and, above 12 km/h, shrinks with steering: 0.5
      // with straight wheels, about 0.33 at 30 degrees either way.
      const float e = speed < kSlowBrakeSpeed     ? 4.5f
                      : speed < kMediumBrakeSpeed ? 2.5f
                                                  : (90.0f - std::abs(steerAngle)) / 180.0f;
      forward.extremumValue = e * forwardGrip / k;
      forward.asymptoteValue = e * forwardSlide / k;
    } else if (forwardSlip < 0.0f) {
      // At a slip of -5 the divisor is 2 and the gain 1.4, so a grip of 2000 becomes 1400.
      const float gain = 1.0f + 0.08f * std::abs(forwardSlip);
      forward.extremumValue = forwardGrip / k * gain;
      forward.asymptoteValue = forwardSlide / k * gain;
    } else {
      forward.extremumValue = forwardGrip / k;
      forward.asymptoteValue = forwardSlide / k;
    }
    // Comes after the branches above because it replaces their result, whether or not the foot
    // brake is on.
    if (handbrakeTorque > 1.0f) {
      forward.extremumValue = forwardGrip * 0.5f / k;
      forward.asymptoteValue = forwardSlide * 0.5f / k;
    }
    forward.stiffness = initialForwardStiffness * surface.forwardGrip;
    wheel->SetForwardFriction(forward);

    WheelFrictionCurve side = wheel->GetSidewaysFriction();
    if (speed < kSlowSideSpeed) {
      side.extremumValue = sideGrip * 2.0f;
      side.asymptoteValue = sideSlide * 2.0f;
    } else {
      // Forward slip eats into side grip: at slip 3, 2000 becomes 1400. At slip 10 the loss factor
      // is 0 and the floor of a third, about 667, applies; at -10 the floor is a quarter, 500.
      const float loss = 1.0f - 0.1f * std::abs(forwardSlip);
      const float lowest = forwardSlip < 1.0f ? sideGrip * 0.25f : sideGrip / 3.0f;
      side.extremumValue = std::clamp(sideGrip * loss, lowest, sideGrip);
      float asymptote = std::clamp(sideSlide * loss, sideSlide * 0.25f, sideSlide);
      // The roots compare as the slips themselves do, so only a slide past the curve's
      // asymptote takes one.
      if (sideSlipMagnitude > side.asymptoteSlip) {
        const float rootSlip = std::sqrt(sideSlipMagnitude);
        const float floor = handbrakeTorque > 1.0f ? sideSlide * 0.125f : sideSlide / 5.0f;
        // With an asymptote slip of 1 and a side slip of 4 the root is 2, so 1500 falls to 750.
        // The floor for that slide value is 300, or 187.5 under the handbrake, which lets the
        // wheel slide more freely.
        asymptote = std::clamp(asymptote * side.asymptoteSlip / rootSlip, floor, sideSlide);
      }
      side.asymptoteValue = asymptote;
    }
    side.stiffness = initialSidewaysStiffness * surface.sidewaysGrip * sidewaysStiffnessFactor;
    wheel->SetSidewaysFriction(side);

    const float amount = SlipAmount();
    const bool allowed = MarksAllowedHere();
    // The body's motion carries a mark ahead of the contact: read only when one is laid.
    if (allowed && amount > tyreMarkThreshold) {
      if (const Rigidbody* rigid = body.Get()) velocity = rigid->GetVelocity();
    }
    PlaceTyreMark(hit.point, hit.normal, allowed, amount);
    ReportSlip(surface.layer, amount, wheel->GetRpm());
  } else {
    // In the air the wheel reports the slip it last had on the ground.
    ReportSlip(-1, SlipAmount(), wheel->GetRpm());
  }
  wheel->SetMotorTorque(motorTorque * k);
  // The stronger brake wins; the two torques are not added.
  wheel->SetBrakeTorque(std::max(brakeTorque, handbrakeTorque));
  wheel->SetSteerAngle(steerAngle);
}

// The grounded flag stays false here, so SkidIndicator gives 0 for a replayed wheel. When the ray
// hit has no collider, the last side slip is kept and still reported.
void CarWheel::UpdateReplay(float /*dt*/) {
  const CarPhysics* car = owner.Get();
  speed = car ? car->CurrentSpeed() : 0.0f;
  grounded = false;
  if (const Collider* ground = rayHit.GetCollider()) {
    const int layer = ground->GetGameObject().GetLayer();
    if (layer != surface.layer) TakeSurface(layer);
    forwardSlip = 0.0f;
    forwardSlipMagnitude = 0.0f;
    const Vector3 local = (car ? car->CurrentLocalVelocity() : Vector3()) * kReplayVelocityShare;
    const float b = local.x;
    const float d = local.z;
    const float ratio = std::abs(d) < kReplayMinForward ? 0.0f : std::abs(b / d);
    const float sideways = b * replaySideGain;
    // The ratio term takes the sign of the sideways term, so the two always add up. With the
    // default gains, a scaled velocity of 2 sideways and 10 forward gives 6 + 0.2 * 22 = 10.4, and
    // -2 sideways gives -10.4.
    sideSlip = sideways + std::copysign(ratio * replaySideRatioGain, sideways);
    sideSlipMagnitude = std::abs(sideSlip);
    // Back to world space, because PlaceTyreMark adds this velocity to a world position.
    velocity = GetTransform().Root().TransformDirection(local);
    PlaceTyreMark(rayHit.point, rayHit.normal, MarksAllowedHere(),
                  std::abs(sideSlip) * replayMarkFactor);
  }
  ReportSlip(-1, std::abs(sideSlip), WheelRpm());
}

void CarWheel::ReportSlip(int layer, float amount, float rpm) {
  if (CarAudio* sound = audio.Get()) sound->OnWheelSlip(layer, amount, rpm);
  slipEvent.Raise(layer, amount, rpm);
}

// The index returned for one mark is passed in with the next, which links them into a trail. Any
// step without a mark resets it to -1, so a later skid is not joined to an earlier one.
void CarWheel::PlaceTyreMark(const Vector3& point, const Vector3& normal, bool allowed,
                             float amount) {
  if (amount > tyreMarkThreshold && allowed) {
    // Shifts the mark by two frames of travel: 1.2 m at 30 m/s with a 0.02 s frame.
    const Vector3 position = point + velocity * (2.0f * Time::DeltaTime());
    tyreMarkTrail =
        TyreMarkMesh::GetOrCreate().AddMark(position, normal, amount / 25.0f, tyreMarkTrail);
  } else {
    tyreMarkTrail = -1;
  }
}

}  // namespace vex
