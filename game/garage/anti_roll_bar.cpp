#include "game/garage/anti_roll_bar.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"

namespace vex {

float AntiRollBar::WheelTravel(const PhysicsWheel& wheel, bool& grounded) {
  const WheelHit* hit = wheel.GroundHit();
  // A wheel without suspension travel has no share of it to measure: it counts as in the air
  // rather than dividing by zero.
  grounded = hit != nullptr && wheel.GetSuspensionDistance() > 0.f;
  if (!grounded) return 1.0f;
  const Vector3 local = wheel.GetTransform().InverseTransformPoint(hit->point);
  return (-local.y - wheel.GetRadius()) / wheel.GetSuspensionDistance();
}

void AntiRollBar::ApplyAxle(Rigidbody& body, PhysicsWheel* left, PhysicsWheel* right) const {
  if (!left || !right) return;
  bool leftGrounded = false;
  bool rightGrounded = false;
  const float travelLeft = WheelTravel(*left, leftGrounded);
  const float travelRight = WheelTravel(*right, rightGrounded);
  const float force = (travelLeft - travelRight) * stiffness * multiplier;
  if (leftGrounded) {
    body.AddForceAtPosition(left->GetTransform().Up() * -force, left->GetTransform().GetPosition());
  }
  if (rightGrounded) {
    body.AddForceAtPosition(right->GetTransform().Up() * force,
                            right->GetTransform().GetPosition());
  }
}

void AntiRollBar::FixedUpdate() {
  if (!body_) body_ = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
  Rigidbody* body = body_.Get();
  if (!body) return;
  ApplyAxle(*body, frontLeftWheel.Get(), frontRightWheel.Get());
  ApplyAxle(*body, rearLeftWheel.Get(), rearRightWheel.Get());
}

}  // namespace vex
