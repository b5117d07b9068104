/*
 * Both triggers find the vehicle through Arriving and pass it to
 * TORV_PackageAPI::TransportVehicle; without a target or a vehicle nothing moves.
 */
#include "game/vehicle_setup/zones/teleporter.hpp"

#include "engine/core/transform.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {
namespace {

// The vehicle of a solid collider that drives in; the vehicle's own triggers do not count.
TORV_CarController* Arriving(const Collider& other) {
  // VehicleOf searches upwards through the parents, so a trigger mounted on a car would otherwise
  // start the move too.
  return other.IsTrigger() ? nullptr : VehicleOf(other);
}

}  // namespace

void TORV_SimpleTeleporter::OnTriggerEnter(Collider& other) {
  const Transform* to = target.Get();
  TORV_CarController* vehicle = Arriving(other);
  if (!to || !vehicle) return;
  TORV_PackageAPI::TransportVehicle(vehicle, to->GetPosition(), to->GetRotation());
}

void TORV_Teleporter::OnTriggerEnter(Collider& other) {
  const Transform* to = target.Get();
  TORV_CarController* vehicle = Arriving(other);
  if (!to || !vehicle) return;
  // With useTargetRotation off, the vehicle's rotation at the moment of entry is passed on, so it
  // arrives facing the way it came.
  const Quaternion rotation =
      useTargetRotation ? to->GetRotation() : vehicle->GetTransform().GetRotation();
  TORV_PackageAPI::TransportVehicle(vehicle, to->GetPosition(), rotation, resetVelocity);
}

}  // namespace vex
