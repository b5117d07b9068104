#include "game/vehicle/ai/brake_zone.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/named_layer.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {
namespace {

TORV_AI* DriverOf(const Collider& collider, TORV_CarController*& vehicle) {
  vehicle = collider.GetGameObject().GetComponentInParent<TORV_CarController>();
  TORV_OtherAddons* addons = vehicle ? vehicle->OtherAddons() : nullptr;
  return addons ? addons->GetAI() : nullptr;
}

}  // namespace

void TORV_AIBrakeZone::Awake() {
  zoneBox = GetGameObject().GetComponent<BoxCollider>();
}

void TORV_AIBrakeZone::OnTriggerStay(Collider& other) {
  if (!IsEnabled()) return;
  TORV_CarController* vehicle = nullptr;
  TORV_AI* driver = DriverOf(other, vehicle);
  const BoxCollider* box = zoneBox.Get();
  if (!driver || !box) return;
  if (box->GetBounds().Contains(vehicle->GetTransform().GetPosition())) driver->SetBrakeZone(this);
}

void TORV_AIBrakeZone::OnTriggerExit(Collider& other) {
  if (!IsEnabled()) return;
  TORV_CarController* vehicle = nullptr;
  if (TORV_AI* driver = DriverOf(other, vehicle)) driver->ClearBrakeZone();
}

void TORV_AIBrakeZonesContainer::Awake() {
  const int layer = TORV_NamedLayer::Index(VehicleTexts::kDetectionLayer);
  if (layer < 0) return;
  for (const Ref<TORV_AIBrakeZone>& zone : brakeZones) {
    if (zone) zone->GetGameObject().SetLayer(layer);
  }
}

}  // namespace vex
