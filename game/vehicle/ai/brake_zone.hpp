#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class BoxCollider;
class Collider;

// A trigger box that caps the speed of the AI cars inside it.
class TORV_AIBrakeZone : public TORV_GenericComponent {
 public:
  Ref<BoxCollider> zoneBox;
  float targetSpeed = 50.f;  // km/h

 protected:
  void Awake() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// The scene's brake zones; it moves them to the package's detection layer when created.
class TORV_AIBrakeZonesContainer : public TORV_GenericComponent {
 public:
  std::vector<Ref<TORV_AIBrakeZone>> brakeZones;

 protected:
  void Awake() override;
};

}  // namespace vex
