#include "app/scenes/vehicle_test_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/data_texts.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"

namespace vex {
namespace {

TEST(VehicleTestScene, DrivesItsCourseHeadlessOverEveryGround) {
  Application::SetHeadless(true);
  RegisterDataTexts();
  RegisterScenes();
  ASSERT_EQ(SceneManager::BuildIndexOf("VehicleTest"), scene_index::kVehicleTest);
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  TORV_CarController* car = FindObjectOfType<TORV_CarController>();
  ASSERT_NE(car, nullptr);
  float topSpeed = 0.f;
  int topGear = 0;
  bool stopped = false;
  std::set<int> grounds;
  for (int frame = 0; frame < 50 * 60; ++frame) {
    runtime.Step();
    topSpeed = std::max(topSpeed, car->speed);
    topGear = std::max(topGear, car->currentGear);
    if (topSpeed > 100.f && car->AbsoluteSpeed() < 1.f) stopped = true;
    for (const Ref<TORV_WheelCollider>& wheel : car->AllWheelColliders()) {
      if (wheel->isGrounded) grounds.insert(wheel->groundIndex);
    }
  }
  EXPECT_GT(topSpeed, 110.f);
  EXPECT_GE(topGear, 3);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(grounds, (std::set<int>{0, 1, 2, 3}));      // asphalt, and the terrain's three layers
  EXPECT_GT(car->GetTransform().GetPosition().y, 0.f);  // still on its wheels
}

}  // namespace
}  // namespace vex
