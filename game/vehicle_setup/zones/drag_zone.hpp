#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Rigidbody;

// A trigger zone that slows vehicles down: inside it a vehicle's linear damping grows with its
// speed. Each vehicle's own damping is kept when it enters and given back when it leaves, so
// vehicles that share the zone never get each other's.
class TORV_DragZone : public TORV_GenericComponent {
 public:
  // Damping per km/h of speed.
  static constexpr float kDampingPerSpeed = 0.02f;

  // Each body inside, with the damping it had when it came in.
  std::vector<std::pair<Ref<Rigidbody>, float>> originalDamping;

 protected:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  using DampingEntry = std::pair<Ref<Rigidbody>, float>;
  std::vector<DampingEntry>::iterator KeptDampingOf(const Rigidbody& body);
};

}  // namespace vex
