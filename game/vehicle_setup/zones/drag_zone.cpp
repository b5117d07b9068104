#include "game/vehicle_setup/zones/drag_zone.hpp"

#include <algorithm>

#include "engine/physics/rigidbody.hpp"
#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {

void TORV_DragZone::OnTriggerStay(Collider& other) {
  TORV_CarController* vehicle = VehicleOf(other);
  Rigidbody* body = vehicle ? vehicle->RigidBody() : nullptr;
  if (!body) return;
  const Ref<Rigidbody> key(body);
  const auto known = std::find_if(originalDamping.begin(), originalDamping.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (known == originalDamping.end()) originalDamping.emplace_back(key, body->GetDrag());
  // The damping follows the forward speed; reversing (a negative speed) adds none.
  body->SetDrag(std::max(vehicle->speed * kDampingPerSpeed, 0.f));
}

void TORV_DragZone::OnTriggerExit(Collider& other) {
  TORV_CarController* vehicle = VehicleOf(other);
  Rigidbody* body = vehicle ? vehicle->RigidBody() : nullptr;
  if (!body) return;
  const Ref<Rigidbody> key(body);
  const auto known = std::find_if(originalDamping.begin(), originalDamping.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  // A vehicle that leaves before it was slowed keeps its damping.
  if (known == originalDamping.end()) return;
  body->SetDrag(known->second);
  originalDamping.erase(known);
}

}  // namespace vex
