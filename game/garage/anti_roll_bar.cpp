#include "game/garage/anti_roll_bar.hpp"

#include "engine/core/frame_axes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"

namespace vex {
namespace {

// One wheel as the bar sees it: its travel (1 in the air), and the line its push acts along.
struct WheelSide {
  bool grounded = false;
  float travel = 1.0f;
  Vector3 up;
  Vector3 position;
};

WheelSide ReadSide(const PhysicsWheel& wheel) {
  WheelSide side;
  const WheelHit* hit = wheel.GroundHit();
  // A wheel without suspension travel has no share of it to measure: it counts as in the air
  // rather than dividing by zero.
  side.grounded = hit != nullptr && wheel.GetSuspensionDistance() > 0.f;
  if (!side.grounded) return side;
  const Transform& frame = wheel.GetTransform();
  side.up = FrameAxes(frame).up;
  side.position = frame.GetPosition();
  // With no scale on the wheel or above it the hit's height in its frame is along its unit up
  // axis; a scaled frame measures it in its own units.
  const float height = frame.IsUnscaled() ? Vector3::Dot(side.up, hit->point - side.position)
                                          : frame.InverseTransformPoint(hit->point).y;
  side.travel = (-height - wheel.GetRadius()) / wheel.GetSuspensionDistance();
  return side;
}

// Pushes the two sides of an axle apart by the bar's strength times their travel difference.
void ApplyAxle(const AntiRollBar& bar, Rigidbody& body, PhysicsWheel* left, PhysicsWheel* right) {
  if (!left || !right) return;
  const WheelSide leftSide = ReadSide(*left);
  const WheelSide rightSide = ReadSide(*right);
  const float force = (leftSide.travel - rightSide.travel) * bar.stiffness * bar.multiplier;
  if (leftSide.grounded && rightSide.grounded && leftSide.up == rightSide.up) {
    // Equal and opposite pushes along one axis (wheels upright on a rigid body).
    body.AddForcePair(rightSide.up * force, leftSide.position, rightSide.position);
    return;
  }
  if (leftSide.grounded) body.AddForceAtPosition(leftSide.up * -force, leftSide.position);
  if (rightSide.grounded) body.AddForceAtPosition(rightSide.up * force, rightSide.position);
}

}  // namespace

float AntiRollBar::WheelTravel(const PhysicsWheel& wheel, bool& grounded) {
  const WheelSide side = ReadSide(wheel);
  grounded = side.grounded;
  return side.travel;
}

void AntiRollBar::FixedUpdate() {
  Rigidbody* body = body_.Get();
  if (!body) {
    body_ = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
    body = body_.Get();
    if (!body) return;
  }
  ApplyAxle(*this, *body, frontLeftWheel.Get(), frontRightWheel.Get());
  ApplyAxle(*this, *body, rearLeftWheel.Get(), rearRightWheel.Get());
}

}  // namespace vex
