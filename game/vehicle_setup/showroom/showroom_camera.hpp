#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

struct PointerEventData;

// A showroom's orbit camera: it circles its target at a distance, turning slowly by itself,
// and the player drags it around and up and down within a pitch range. It glides in unscaled
// time, so it still follows drags while the game is frozen.
class TORV_ShowroomCamera : public TORV_GenericComponent {
 public:
  static constexpr float kDragFactor = 0.02f;
  static constexpr float kSmoothing = 10.f;

  Ref<Transform> target;
  float distance = 8.f;
  bool autoRotate = true;
  float autoRotateSpeed = 5.f;  // degrees per second
  bool smooth = true;
  float minPitch = 5.f;
  float maxPitch = 35.f;
  float dragSpeed = 10.f;
  float yawAngle = 0.f;
  float pitchAngle = 0.f;

  void Drag(const PointerEventData& data);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace vex
