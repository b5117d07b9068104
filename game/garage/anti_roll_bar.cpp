#include "game/garage/anti_roll_bar.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"

namespace vex {
namespace {

// Every transform from `transform` up keeps its parent's scale: its matrix then only turns and
// moves, so its up column is the unit up axis and a local height is a dot product with it.
bool IsRigidFrame(const Transform* transform) {
  for (const Transform* node = transform; node; node = node->GetParent()) {
    if (!(node->GetLocalScale() == Vector3::One())) return false;
  }
  return true;
}

// IsRigidFrame for the wheels of one step, whose frames hang from one car: the frames above a
// wheel are checked once for all of them.
class RigidFrames {
 public:
  bool IsRigid(const Transform& frame) {
    if (!(frame.GetLocalScale() == Vector3::One())) return false;
    const Transform* parent = frame.GetParent();
    if (!checked_ || parent != parent_) {
      checked_ = true;
      parent_ = parent;
      parentRigid_ = IsRigidFrame(parent);
    }
    return parentRigid_;
  }

 private:
  bool checked_ = false;
  const Transform* parent_ = nullptr;
  bool parentRigid_ = false;
};

// One wheel as the bar sees it: its travel (1 in the air), and the line its push acts along.
struct WheelSide {
  bool grounded = false;
  float travel = 1.0f;
  Vector3 up;
  Vector3 position;
};

WheelSide ReadSide(const PhysicsWheel& wheel, RigidFrames& frames) {
  WheelSide side;
  const WheelHit* hit = wheel.GroundHit();
  // A wheel without suspension travel has no share of it to measure: it counts as in the air
  // rather than dividing by zero.
  side.grounded = hit != nullptr && wheel.GetSuspensionDistance() > 0.f;
  if (!side.grounded) return side;
  const Transform& frame = wheel.GetTransform();
  float height = 0.0f;
  if (frames.IsRigid(frame)) {
    // The wheel's matrix gives its axis, its place and the hit's height in one read.
    const Matrix4x4& m = frame.LocalToWorldMatrix();
    side.up = {m.m01, m.m11, m.m21};
    side.position = {m.m03, m.m13, m.m23};
    height = Vector3::Dot(side.up, hit->point - side.position);
  } else {
    side.up = frame.Up();
    side.position = frame.GetPosition();
    height = frame.InverseTransformPoint(hit->point).y;
  }
  side.travel = (-height - wheel.GetRadius()) / wheel.GetSuspensionDistance();
  return side;
}

// Pushes the two sides of an axle apart by the bar's strength times their travel difference.
void ApplyAxle(const AntiRollBar& bar, Rigidbody& body, PhysicsWheel* left, PhysicsWheel* right,
               RigidFrames& frames) {
  if (!left || !right) return;
  const WheelSide leftSide = ReadSide(*left, frames);
  const WheelSide rightSide = ReadSide(*right, frames);
  const float force = (leftSide.travel - rightSide.travel) * bar.stiffness * bar.multiplier;
  if (leftSide.grounded && rightSide.grounded && leftSide.up == rightSide.up) {
    // Equal and opposite pushes along one axis (wheels upright on a rigid body): they add no
    // force, only the couple between the wheels, which one torque gives at the cost of one push.
    body.AddTorque(Vector3::Cross(rightSide.position - leftSide.position, rightSide.up * force));
    return;
  }
  if (leftSide.grounded) body.AddForceAtPosition(leftSide.up * -force, leftSide.position);
  if (rightSide.grounded) body.AddForceAtPosition(rightSide.up * force, rightSide.position);
}

}  // namespace

float AntiRollBar::WheelTravel(const PhysicsWheel& wheel, bool& grounded) {
  RigidFrames frames;
  const WheelSide side = ReadSide(wheel, frames);
  grounded = side.grounded;
  return side.travel;
}

void AntiRollBar::FixedUpdate() {
  if (!body_) body_ = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
  Rigidbody* body = body_.Get();
  if (!body) return;
  RigidFrames frames;
  ApplyAxle(*this, *body, frontLeftWheel.Get(), frontRightWheel.Get(), frames);
  ApplyAxle(*this, *body, rearLeftWheel.Get(), rearRightWheel.Get(), frames);
}

}  // namespace vex
