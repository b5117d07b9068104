/*
 * Lays out the free drive's zones along the road and lines its edges with cones. The layers named
 * in the settings are claimed first, before any zone or prop exists. A zone is a trigger box with
 * a thin visible pad as its child, and the component added to it gives it its effect; cones are
 * solid bodies instead. Heights assume a road whose top is at y 0.
 */
#include "app/scenes/vehicle_free_drive_zones.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/zones/customization_panel_trigger.hpp"
#include "game/vehicle_setup/zones/drag_zone.hpp"
#include "game/vehicle_setup/zones/fuel_station.hpp"
#include "game/vehicle_setup/zones/prop.hpp"
#include "game/vehicle_setup/zones/repair_station.hpp"
#include "game/vehicle_setup/zones/teleporter.hpp"
#include "game/vehicle_setup/zones/tyre_deflation_zone.hpp"

namespace vex {
namespace {

using namespace free_drive;

// The engine's own layers lie below this one.
constexpr int kFirstSceneLayer = 8;

// Gives the name a layer when no layer has it yet.
void NameLayer(const std::string& name) {
  // A name that already has a layer keeps it, so building the scene again doesn't use up another
  // one.
  if (name.empty() || LayerMask::NameToLayer(name) >= 0) return;
  // Takes the lowest unnamed layer from 8 upwards and stops there. When all of them have names,
  // the loop runs out and the new name stays without a layer.
  for (int layer = kFirstSceneLayer; layer < LayerMask::kLayerCount; ++layer) {
    if (!LayerMask::LayerToName(layer).empty()) continue;
    LayerMask::SetLayerName(layer, name);
    return;
  }
}

// A trigger box drawn as a flat coloured pad on the road.
GameObject* AddZone(const char* name, const Vector3& centre, const Vector3& size,
                    const Color& look) {
  GameObject* zone = GameObject::Create(name, centre, Quaternion::Identity());
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(size);
  // As a trigger the box reports what enters it but doesn't block it, so cars drive through.
  box->SetTrigger(true);
  GameObject* pad = GameObject::Create(std::string(name) + " Pad", &zone->GetTransform());
  // The pad is a child of the zone, so the zone's height is taken off again: with the centre at y
  // 1 the local y is -0.98, which is 0.02 in the world. At 0.02 thick the pad spans 0.01 to 0.03,
  // just clear of the road's surface.
  pad->GetTransform().SetLocalPosition({0.f, 0.02f - centre.y, 0.f});
  AddShape(*pad, PrimitiveMeshes::Box({size.x, 0.02f, size.z}), SolidMaterial(name, look));
  return zone;
}

void AddCone(const Vector3& at) {
  GameObject* cone = GameObject::Create("Traffic Cone", at, Quaternion::Identity());
  cone->AddComponent<BoxCollider>()->SetSize({0.4f, 0.7f, 0.4f});
  auto* body = cone->AddComponent<Rigidbody>();
  // Light enough for a car to knock aside.
  body->SetMass(4.f);
  AddShape(*cone, PrimitiveMeshes::Box({0.4f, 0.7f, 0.4f}),
           SolidMaterial("Traffic Cone", {0.95f, 0.45f, 0.05f, 1.f}));
  cone->AddComponent<TORV_Prop>();
}

}  // namespace

void AddVehicleFreeDriveZones() {
  const TORV_Settings& settings = *TORV_Settings::Instance();
  NameLayer(settings.TORVWheelColliderLayer);
  NameLayer(settings.TORVPropLayer);

  AddZone("Fuel Station", {0.f, 1.f, kFuelStationZ}, {16.f, 2.f, 8.f}, {0.9f, 0.8f, 0.1f, 1.f})
      ->AddComponent<TORV_FuelStation>()
      ->refuelRate = 5.f;
  AddZone("Repair Station", {0.f, 1.f, kRepairStationZ}, {16.f, 2.f, 6.f}, {0.2f, 0.7f, 0.3f, 1.f})
      ->AddComponent<TORV_RepairStation>();
  AddZone("Drag Zone", {0.f, 1.f, kDragZoneZ}, {16.f, 2.f, kDragZoneLength},
          {0.45f, 0.3f, 0.15f, 1.f})
      ->AddComponent<TORV_DragZone>();
  // Tall enough to hold the wheel centres that roll over it.
  AddZone("Tyre Stinger", kStingerCentre, {4.f, 1.2f, 1.f}, {0.1f, 0.1f, 0.1f, 1.f})
      ->AddComponent<TORV_TyreDeflationZone>();
  AddZone("Customization Zone", {0.f, 1.f, kCustomizationZoneZ}, {16.f, 2.f, 6.f},
          {0.85f, 0.3f, 0.75f, 1.f})
      ->AddComponent<TORV_CustomizationPanelTrigger>();
  // An empty object that just marks a place: the teleporter is given its transform, so the object
  // has to stay in the scene as long as the teleporter does.
  GameObject* target =
      GameObject::Create("Teleport Target", kTeleportTarget, Quaternion::Identity());
  auto* teleporter =
      AddZone("Teleporter", {0.f, 1.f, kTeleporterZ}, {16.f, 2.f, 4.f}, {0.3f, 0.4f, 0.95f, 1.f})
          ->AddComponent<TORV_Teleporter>();
  teleporter->target = &target->GetTransform();
  teleporter->resetVelocity = false;
  // Each pass sets one cone on either side, the left one 20 further on, so the sides alternate:
  // right at z 20, left at 40, right at 60. The bound tests the right cone, so the last left one
  // may stand past the teleporter. At x 7.2 the cones are just inside the edge of the road, which
  // is 8 from its middle, and y 0.35 is half their height, so they stand on it.
  for (float z = 20.f; z < kTeleporterZ; z += 40.f) {
    AddCone({7.2f, 0.35f, z});
    AddCone({-7.2f, 0.35f, z + 20.f});
  }
}

}  // namespace vex
