/*
 * Orbits the camera around its target: enabling places it beside the target and takes over the
 * resulting angles, and every late update advances the heading and rebuilds the pose from it.
 * Without a target the camera stays put.
 */
#include "game/vehicle/camera/circling_camera.hpp"

#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/time/time.hpp"

namespace vex {

void TORV_CirclingCamera::OnEnable() {
  Transform& self = GetTransform();
  if (Transform* around = lookTarget.Get()) {
    self.SetPosition(around->GetPosition() + self.Forward() * distance +
                     self.Right() * (distance * 0.5f));
    self.LookAt(*around);
  }
  const Vector3 angles = self.GetEulerAngles();
  heading = angles.y;
  currentPitch = angles.x;
}

void TORV_CirclingCamera::LateUpdate() {
  Transform* around = lookTarget.Get();
  if (!around) return;
  // The default speed of 25 is halved to 12.5 degrees per second.
  heading += turnSpeed * 0.5f * Time::DeltaTime();
  currentPitch = pitch;
  const Quaternion rotation = Quaternion::Euler(pitch, heading, 0.f);
  GetTransform().SetPositionAndRotation(
      around->GetPosition() + rotation * Vector3{0.f, 0.f, -distance}, rotation);
}

}  // namespace vex
