#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

enum class ViewMode : int { None = 0, Entry = 1, Interior = 2, Exterior = 3, Dashboard = 4 };

// A camera with four views: a smoothed chase behind the target that turns with its direction of
// travel, two views glued to anchors inside the car, and an entry view that leaves the camera
// where it is.
class ViewCamera : public Behaviour {
 public:
  void SetViewMode(ViewMode newMode);
  void SetViewTargets(Transform* newTarget, Transform* interior, Transform* dashboard);
  void SetFollowVelocity(bool on);
  ViewMode Mode() const { return mode; }

  Ref<Transform> target;
  Ref<Transform> interiorAnchor;
  Ref<Transform> dashboardAnchor;
  float distance = 10.0f;
  float height = 5.0f;
  float lookAtHeightFactor = 0.5f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;
  bool followVelocityDirection = true;
  float velocitySmoothing = 5.0f;
  bool resetPending = true;

  Vector3 lastTargetPosition;
  Vector3 smoothedVelocity;
  float targetYaw = 0.0f;
  ViewMode mode = ViewMode::None;

  // The shorter way from one yaw to another, in degrees within -180..180 (190 turns -170).
  static float YawStep(float from, float to);

 protected:
  void LateUpdate() override;

 private:
  void ChaseStep();
};

}  // namespace vex
