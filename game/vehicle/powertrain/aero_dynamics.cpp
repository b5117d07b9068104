/*
 * Loads the body each physics step with downforce and drag that follow the car's speed, then
 * checks whether the vehicle has lain tilted long enough to be set upright. The centre of mass is
 * a point in the object tree, handed to the body at Start and, while dynamicCOM is set, again
 * before each step's forces. Without a controller or a body the step does nothing.
 */
#include "game/vehicle/powertrain/aero_dynamics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_axes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

bool TORV_AeroDynamics::RegisterInto(TORV_MainComponent& car) {
  car.aeroDynamics = this;
  return true;
}

// A point already known wins, then a child with the expected name; failing both, a new child is
// made 0.3 below this object's origin.
Transform* TORV_AeroDynamics::GetCOM() {
  if (Transform* known = COM.Get()) return known;
  RegisterVehicleTexts();
  const std::string& name = Texts::Get(VehicleTexts::kCenterOfMassName);
  if (GameObject* child = GetGameObject().FindChild(name)) {
    COM = &child->GetTransform();
  } else {
    GameObject* created = GameObject::Create(name, &GetTransform());
    created->GetTransform().SetLocalPosition({0.f, -0.3f, 0.f});
    COM = &created->GetTransform();
  }
  return COM.Get();
}

void TORV_AeroDynamics::ApplyCenterOfMass() {
  TORV_CarController* car = carController.Get();
  Rigidbody* body = car ? car->RigidBody() : nullptr;
  if (!body) return;
  body->SetCenterOfMass(GetTransform().InverseTransformPoint(GetCOM()->GetPosition()));
}

void TORV_AeroDynamics::Start() {
  ApplyCenterOfMass();
}

void TORV_AeroDynamics::FixedUpdate() {
  TORV_CarController* car = carController.Get();
  Rigidbody* body = car ? car->RigidBody() : nullptr;
  if (!body) return;
  if (dynamicCOM) ApplyCenterOfMass();
  const float speed = std::abs(car->speed);
  const float direction = static_cast<float>(car->direction);
  // Down force, air and rolling resistance, in the body's frame, go in as one force: each call
  // reads the body's pose again.
  float back = airResistance * 50.f * std::min(speed / 180.f, 1.f) * direction;
  if (car->IsGrounded()) {
    const float forwardVelocity =
        Vector3::Dot(FrameAxes(body->GetTransform()).forward, body->GetVelocity());
    const float sign = forwardVelocity < 0.f ? -1.f : 1.f;
    // Fades in over the first unit of speed and vanishes at full throttle: at speed 20, half
    // throttle and wheelResistance 10 it adds 10 * 1 * 0.5 * 15 = 75 against the motion.
    back += wheelResistance * Mathf::Clamp01(speed) * (1.f - car->appliedThrottle) * 15.f * sign;
  }
  body->AddRelativeForce(Vector3::Down() * downForce * speed + Vector3::Back() * back);
  if (autoReset) AutoReset();
}

// Relies on FixedUpdate having checked the controller and the body, since neither is tested here.
void TORV_AeroDynamics::AutoReset() {
  TORV_CarController& car = *carController;
  Rigidbody* body = car.RigidBody();
  if (std::abs(car.speed) >= 5.f || body->IsKinematic()) return;
  Transform& root = car.GetTransform();
  const float roll = root.GetEulerAngles().z;
  // With angles counted from 0 to 360 this keeps leans over 60 degrees to either side: 90 and 270
  // go on, 330 returns.
  if (roll <= 60.f || roll >= 300.f) return;
  autoResetTimer += Time::DeltaTime();
  if (autoResetTimer <= autoResetTime) return;
  root.SetPosition(root.GetPosition() + Vector3::Up() * 3.f);
  root.SetRotation(Quaternion::Euler(0.f, root.GetEulerAngles().y, 0.f));
  autoResetTimer = 0.f;
}

}  // namespace vex
