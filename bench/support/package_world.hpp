#pragma once

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"

namespace vex::bench {

// Cars of one of the package's prefabs on a wide flat asphalt ground, on a 50 Hz simulated clock,
// laid out on a grid `spacing` metres apart and all driven by one record. One world at a time:
// the scene is the process's.
struct PackageWorld {
  static constexpr float kStep = 0.02f;

  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = kStep}};
  std::vector<GameObject*> roots;
  std::vector<TORV_CarController*> cars;
  std::shared_ptr<TORV_Inputs> record = std::make_shared<TORV_Inputs>();

  PackageWorld(std::string_view prefab, int count, float throttle, float steer, float spacing) {
    Time::SetFixedDeltaTime(kStep);
    TORV_DemoGrounds::RegisterAssets();
    TORV_DemoCarPrefab::Register();
    GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({4000, 1, 4000});
    box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
    roots.push_back(ground);
    record->throttleInput = throttle;
    record->steerInput = steer;
    for (int i = 0; i < count; ++i) {
      GameObject* root = Instantiate(prefab, GridPlace(i, count, spacing));
      // Nothing is drawn here.
      root->GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::None);
      roots.push_back(root);
      cars.push_back(root->GetComponent<TORV_CarController>());
    }
  }
  ~PackageWorld() {
    for (GameObject* root : roots) Object::DestroyImmediate(root);
    runtime.Step();
  }
  void Step() {
    for (TORV_CarController* car : cars) car->VehicleInput()->OverrideInputs(record);
    runtime.Step();
  }
  static Vector3 GridPlace(int index, int count, float spacing) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    return {static_cast<float>(index % side) * spacing, 0.6f,
            static_cast<float>(index / side) * spacing};
  }
};

}  // namespace vex::bench
