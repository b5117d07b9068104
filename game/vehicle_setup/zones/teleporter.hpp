#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Transform;

// A trigger that moves a vehicle driving in to its target, stopped.
class TORV_SimpleTeleporter : public TORV_GenericComponent {
 public:
  Ref<Transform> target;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

// A trigger that moves a vehicle driving in to its target, turned like the target or keeping its
// own heading, stopped or keeping its motion.
class TORV_Teleporter : public TORV_GenericComponent {
 public:
  Ref<Transform> target;
  bool resetVelocity = true;
  bool useTargetRotation = true;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vex
