#include "game/vehicle_setup/zones/drag_zone.hpp"

#include <algorithm>

#include "engine/physics/rigidbody.hpp"
#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {

std::vector<TORV_DragZone::DampingEntry>::iterator TORV_DragZone::KeptDampingOf(
    const Rigidbody& body) {
  return std::find_if(originalDamping.begin(), originalDamping.end(),
                      [&](const DampingEntry& entry) { return entry.first.Get() == &body; });
}

void TORV_DragZone::OnTriggerStay(Collider& other) {
  TORV_CarController* vehicle = VehicleOf(other);
  Rigidbody* body = vehicle ? vehicle->RigidBody() : nullptr;
  if (!body) return;
  if (KeptDampingOf(*body) == originalDamping.end())
    originalDamping.emplace_back(Ref<Rigidbody>(body), body->GetDrag());
  // The damping follows the forward speed; reversing (a negative speed) adds none.
  body->SetDrag(std::max(vehicle->speed * kDampingPerSpeed, 0.f));
}

void TORV_DragZone::OnTriggerExit(Collider& other) {
  TORV_CarController* vehicle = VehicleOf(other);
  Rigidbody* body = vehicle ? vehicle->RigidBody() : nullptr;
  if (!body) return;
  const auto known = KeptDampingOf(*body);
  // A vehicle that leaves before it was slowed keeps its damping.
  if (known == originalDamping.end()) return;
  body->SetDrag(known->second);
  originalDamping.erase(known);
}

}  // namespace vex
