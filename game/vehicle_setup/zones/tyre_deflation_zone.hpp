#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class BoxCollider;

// A trigger box (a stinger) that lets the air out of every tyre of a vehicle whose wheel centre
// is inside it, and has the vehicle's damage show it.
class TORV_TyreDeflationZone : public TORV_GenericComponent {
 public:
  Ref<BoxCollider> zoneBox;

 protected:
  void Awake() override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace vex
