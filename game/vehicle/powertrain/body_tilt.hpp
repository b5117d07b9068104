#pragma once

#include <vector>

#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// The object the visible body hangs from; rotating it leans the body.
class TORV_BodyTilt_Anchor : public TORV_GenericComponent {
 public:
  bool AddTransform(Transform* transform);
  bool AddComponent(TORV_Component* component);
  bool RemoveTransform(Transform* transform);
  bool RemoveComponent(TORV_Component* component);
  bool ClearAnchor();

  std::vector<Ref<Transform>> transforms;
  std::vector<Ref<TORV_Component>> components;
};

// Leans the visible body by the wheels' sideways slip, so that it rolls in corners. It moves
// nothing physical.
class TORV_BodyTilt : public TORV_Component {
 public:
  TORV_BodyTilt_Anchor* GetAnchor();
  void ResetState() override;

  Ref<TORV_BodyTilt_Anchor> anchor;
  Vector2 tiltAngles;  // x roll, y pitch, degrees
  Quaternion targetRotation = Quaternion::Identity();
  float maxTiltAngle = 2.f;
  float tiltMultiplier = 1.f;
  float averageSidewaysSlip = 0.f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void FixedUpdate() override;
  void Update() override;
};

}  // namespace vex
