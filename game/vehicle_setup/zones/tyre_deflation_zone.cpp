/*
 * Deflates the wheels whose positions lie in the box's bounds and, if there was at least one, asks
 * the vehicle's damage to deform.
 */
#include "game/vehicle_setup/zones/tyre_deflation_zone.hpp"

#include "engine/physics/box_collider.hpp"
#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {

void TORV_TyreDeflationZone::Awake() {
  zoneBox = GetGameObject().GetComponent<BoxCollider>();
  // The zone's callbacks need a trigger, so the box is made one whatever the scene set.
  if (BoxCollider* box = zoneBox.Get()) box->SetTrigger(true);
}

void TORV_TyreDeflationZone::OnTriggerStay(Collider& other) {
  const BoxCollider* box = zoneBox.Get();
  TORV_CarController* vehicle = VehicleOf(other);
  if (!IsEnabled() || !box || !vehicle) return;
  const Bounds bounds = box->GetBounds();
  bool wheelInside = false;
  for (const Ref<TORV_WheelCollider>& wheel : vehicle->AllWheelColliders()) {
    TORV_WheelCollider* found = wheel.Get();
    // The wheel's position decides, not the collider that reported: a bumper inside the box
    // deflates nothing.
    if (!found || !bounds.Contains(found->GetTransform().GetPosition())) continue;
    found->Deflate();
    wheelInside = true;
  }
  // The body is only re-shaped while a wheel is on the stinger, so a repair elsewhere holds.
  if (!wheelInside) return;
  if (TORV_Damage* damage = vehicle->Damage()) {
    damage->deformNow = true;
    damage->deformed = false;
    // TORV_RepairStation sets this flag, so a repair still waiting is withdrawn.
    damage->repairNow = false;
    damage->repaired = false;
  }
}

}  // namespace vex
