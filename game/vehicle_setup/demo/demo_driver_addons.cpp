/*
 * Adds the camera points and recorder to a demo car's add-ons container, and registers the
 * recordings asset and an AI variant of the car. The AI variant reuses the demo car's own build
 * step and then puts a driver among its add-ons.
 */
#include "game/vehicle_setup/demo/demo_driver_addons.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/hood_camera.hpp"
#include "game/vehicle/camera/vehicle_camera_points.hpp"
#include "game/vehicle/camera/wheel_camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {

// Both cameras hang under one points object, which stays at the container's origin, so their
// offsets are measured from there.
void TORV_DemoDriverAddons::Add(GameObject& addons) {
  GameObject* points = GameObject::Create("Camera Points", &addons.GetTransform());
  points->AddComponent<TORV_VehicleCameraPoints>();
  GameObject* hood = GameObject::Create("Hood Camera", &points->GetTransform());
  hood->GetTransform().SetLocalPosition({0.f, kHoodHeight, kHoodForward});
  hood->AddComponent<TORV_HoodCamera>();
  GameObject* wheel = GameObject::Create("Wheel Camera", &points->GetTransform());
  wheel->GetTransform().SetLocalPosition({kWheelSide, kWheelHeight, kWheelForward});
  wheel->AddComponent<TORV_WheelCamera>();
  GameObject::Create("Recorder", &addons.GetTransform())->AddComponent<TORV_Recorder>();
}

// The builder makes an empty recordings asset; nothing is read from disk.
void TORV_DemoDriverAddons::RegisterAssets() {
  Resources::Register<TORV_Records>(Texts::Get(VehicleTexts::kRecordsResource),
                                    [] { return std::make_shared<TORV_Records>(); });
}

void TORV_DemoDriverAddons::RegisterAICar() {
  TORV_DemoCarPrefab::Register();
  // A second call ends here, keeping the first registration.
  if (Prefabs::Has(kAICarName)) return;
  Prefabs::Register(std::string(kAICarName), [](GameObject& root) {
    TORV_DemoCarPrefab::Build(root);
    // The container is looked up after Build, which puts it on a direct child of the root. The
    // plain demo car's prefab is left without a driver.
    auto* addons =
        TORV_ComponentSearch::FindInDirectChildren<TORV_OtherAddons>(root.GetTransform());
    GameObject::Create("AI", &addons->GetTransform())->AddComponent<TORV_AI>();
  });
}

}  // namespace vex
