/*
 * Builds a car for the wheel tests and gives them simple controls over it. Build() must come
 * first: the body and wheel pointers are null until then, and the other methods use them
 * unchecked. The rig frees nothing, and copies of it act on the same car.
 */
#pragma once

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"

namespace vex::testing {

// A 1500 kg car body on four wheels (front left, front right, rear left, rear right).
struct WheelRig {
  static constexpr float kMass = 1500.f;
  Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};

  static WheelRig Build(const Vector3& position) {
    WheelRig rig;
    GameObject* car = GameObject::Create("Car", position, Quaternion::Identity());
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.f});
    rig.body = car->AddComponent<Rigidbody>();
    rig.body->SetMass(kMass);
    // Symmetric about the body's origin, so with a centred mass each wheel carries 1500 / 4 = 375
    // kg. Drive and Steer rely on this order.
    const Vector3 places[4] = {
        {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* wheel = GameObject::Create("Wheel", &car->GetTransform());
      wheel->GetTransform().SetLocalPosition(places[i]);
      WheelCollider* collider = wheel->AddComponent<WheelCollider>();
      collider->SetRadius(0.35f);
      collider->SetSuspensionDistance(0.3f);
      rig.wheels[i] = collider;
    }
    return rig;
  }

  // Drives the rear pair only. The torque is per wheel, so 300 puts 600 N·m on the car.
  void Drive(float motorTorque) const {
    wheels[2]->SetMotorTorque(motorTorque);
    wheels[3]->SetMotorTorque(motorTorque);
  }
  void Brake(float torque) const {
    for (WheelCollider* wheel : wheels) wheel->SetBrakeTorque(torque);
  }
  void Steer(float degrees) const {
    wheels[0]->SetSteerAngle(degrees);
    wheels[1]->SetSteerAngle(degrees);
  }
  // Forward speed of the body in its own axes.
  float ForwardSpeed() const {
    // Sideways sliding drops out of the dot product, and reversing gives a negative speed.
    return Vector3::Dot(body->GetVelocity(), body->GetTransform().Forward());
  }
};

}  // namespace vex::testing
