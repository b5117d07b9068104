/*
 * Places the camera once per frame in LateUpdate according to the mode: copied from an anchor,
 * left alone, or moved by ChaseStep. The chase keeps its state in the camera's own pose and in
 * lastTargetPosition and smoothedVelocity, so each step builds on the last one. Entering the
 * exterior view from another sets resetPending, and the next ChaseStep with a target then reseeds
 * those fields from it.
 */
#include "game/race/presentation/view_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"

namespace vex {

void ViewCamera::SetViewMode(ViewMode newMode) {
  Camera* camera = GetGameObject().GetComponent<Camera>();
  if (newMode == ViewMode::Exterior) {
    if (mode != ViewMode::Exterior) resetPending = true;
    if (camera) camera->SetFieldOfView(70.0f);
  } else if (newMode == ViewMode::Interior) {
    if (camera) camera->SetFieldOfView(65.0f);
  }
  mode = newMode;
}

void ViewCamera::SetViewTargets(Transform* newTarget, Transform* interior, Transform* dashboard) {
  // Without a target or interior anchor the earlier ones all stay; the dashboard anchor may be
  // null.
  if (!newTarget || !interior) return;
  target = Ref<Transform>(newTarget);
  interiorAnchor = Ref<Transform>(interior);
  dashboardAnchor = Ref<Transform>(dashboard);
}

void ViewCamera::SetFollowVelocity(bool on) {
  if (!on) followVelocityDirection = false;
}

void ViewCamera::LateUpdate() {
  Transform& camera = GetTransform();
  switch (mode) {
    case ViewMode::Interior:
      if (Transform* anchor = interiorAnchor.Get()) {
        camera.SetPositionAndRotation(anchor->GetPosition(), anchor->GetRotation());
      }
      break;
    case ViewMode::Dashboard:
      if (Transform* anchor = dashboardAnchor.Get()) {
        camera.SetPositionAndRotation(anchor->GetPosition(), anchor->GetRotation());
      }
      break;
    case ViewMode::Exterior:
      ChaseStep();
      break;
    default:
      break;
  }
}

float ViewCamera::YawStep(float from, float to) {
  float delta = to - from;
  // 350 to 10 gives -340, which wraps to 20; 10 to 350 gives 340, which becomes -20 below.
  delta = delta - std::floor(delta / 360.0f) * 360.0f;
  delta = std::clamp(delta, 0.0f, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

void ViewCamera::ChaseStep() {
  Transform* followed = target.Get();
  if (!followed) return;
  Transform& camera = GetTransform();
  if (resetPending) {
    // Starting from the current position keeps the jump from an old one out of the velocity.
    lastTargetPosition = followed->GetPosition();
    targetYaw = followed->GetEulerAngles().y;
    smoothedVelocity = followed->Forward() * 2.0f;
    resetPending = false;
  }
  // Paused (time scale 0) or a frame without time: the camera holds its pose, since the real
  // frame time and the target's velocity cannot be told.
  const float scale = Time::TimeScale();
  if (scale <= 0.0f) return;
  // Undoes the time scale: 0.01 at scale 0.5 is 0.02 real seconds.
  const float dt = Time::DeltaTime() / scale;
  if (!(dt > 0.0f)) return;

  const Vector3 p = followed->GetPosition();
  const float vx = (p.x - lastTargetPosition.x) / dt;
  const float vz = (p.z - lastTargetPosition.z) / dt;
  const float k = std::clamp(dt * velocitySmoothing, 0.0f, 1.0f);
  smoothedVelocity += (Vector3(vx, 0.0f, vz) - smoothedVelocity) * k;
  targetYaw = std::atan2(smoothedVelocity.x, smoothedVelocity.z) * 57.29578f;
  lastTargetPosition = p;
  const float speed = std::sqrt(vx * vx + vz * vz);
  const float dampingSpeed = std::clamp(speed, 10.0f, 9999999.0f);
  // Near standstill the direction of travel says little, so the target's own yaw is used.
  if (speed < 1.0f || !followVelocityDirection) targetYaw = followed->GetEulerAngles().y;

  const float wantedHeight = p.y + height;
  const float currentYaw = camera.GetEulerAngles().y;
  const float currentHeight = camera.GetPosition().y;
  // Turns faster with speed: with damping 3 and dt 0.02 the step is 0.084 up to speed 10 and 0.12
  // at 25. The clamp at 1 keeps a long frame from turning past the target yaw.
  const float step =
      std::clamp((rotationDamping + dampingSpeed * rotationDamping / 25.0f) * dt, 0.0f, 1.0f);
  const float newYaw = currentYaw + step * YawStep(currentYaw, targetYaw);
  const Quaternion chase = Quaternion::Euler(0.0f, newYaw, 0.0f);
  Vector3 position = p - chase * Vector3::Forward() * distance;
  position.y =
      currentHeight + (wantedHeight - currentHeight) * std::clamp(dt * heightDamping, 0.0f, 1.0f);
  camera.SetPosition(position);

  Vector3 lookAt = p;
  if (const Rigidbody* body = followed->GetGameObject().GetComponent<Rigidbody>()) {
    const Vector3 scaleOf = followed->GetLocalScale();
    const Vector3 centre = body->GetCenterOfMass();
    // TransformPoint applies the local scale, so dividing first cancels it: 0.5 at scale 2 goes in
    // as 0.25. The scale must not be 0 on any axis.
    lookAt = followed->TransformPoint(
        Vector3(centre.x / scaleOf.x, centre.y / scaleOf.y, centre.z / scaleOf.z));
  }
  camera.LookAt(lookAt + Vector3::Up() * (height * lookAtHeightFactor));
}

}  // namespace vex
