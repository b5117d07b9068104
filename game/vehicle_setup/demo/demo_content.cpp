/*
 * Registers builders for two assets, the list of demo vehicles and the player's driving actions.
 * Both car prefabs are registered first, so the names in the vehicle list already stand for
 * something when the list is read.
 */
#include "game/vehicle_setup/demo/demo_content.hpp"

#include <memory>
#include <string>

#include "engine/input/input_action_asset.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/demo/demo_car_addons.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"

namespace vex {

void TORV_DemoContentAssets::Register() {
  TORV_DemoCarPrefab::Register();
  TORV_DemoCarAddons::Register();
  TORV_DemoVehicles::RegisterResource([] {
    auto asset = std::make_shared<TORV_DemoVehicles>();
    // The order sets the index: 0 is the car from TORV_DemoCarAddons, 1 the one from
    // TORV_DemoCarPrefab.
    asset->vehicles = {std::string(TORV_DemoCarAddons::kName),
                       std::string(TORV_DemoCarPrefab::kName)};
    return asset;
  });
  TORV_InputActions::RegisterResource([] {
    auto asset = std::make_shared<TORV_InputActions>();
    asset->inputActions = std::make_shared<InputActionAsset>("TORV Demo Actions");
    InputActionMap& driving = asset->inputActions->AddMap("Vehicle");
    InputAction& throttle = driving.AddAction("Throttle", InputActionType::Button, "Button");
    throttle.AddBinding("<Keyboard>/w");
    throttle.AddBinding("<Gamepad>/rightTrigger");
    driving.AddAction("Brake", InputActionType::Button, "Button").AddBinding("<Keyboard>/s");
    InputAction& steer = driving.AddAction("Steer", InputActionType::Value, "Button");
    // The two parts below belong to this composite, so it has to be added before them; the a key
    // pulls the value negative, the d key positive.
    steer.AddComposite("1DAxis");
    steer.AddCompositePart("negative", "<Keyboard>/a");
    steer.AddCompositePart("positive", "<Keyboard>/d");
    driving.AddAction("Handbrake", InputActionType::Button, "Button")
        .AddBinding("<Keyboard>/space");
    driving.AddAction("Nitro", InputActionType::Button, "Button")
        .AddBinding("<Gamepad>/buttonSouth");
    return asset;
  });
}

}  // namespace vex
