#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_WheelCollider;

// Keeps a visual part that sits at one wheel (a brake caliper, a mudguard) on that wheel: it
// follows the wheel's place, half its suspension travel and its steer, camber and caster, but not
// its spin. When created it puts a pivot between the wheel's physics wheel and the part.
class TORV_WheelFollower : public TORV_GenericComponent {
 public:
  Ref<TORV_WheelCollider> followedWheel;
  Ref<GameObject> followerPivot;
  Quaternion restRotation = Quaternion::Identity();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The turn last worked out, for these angles and rest rotation: kept until one changes.
  Vector3 turnedBy_;
  Quaternion turnedFrom_ = Quaternion::Identity();
  Quaternion turn_ = Quaternion::Identity();
};

}  // namespace vex
