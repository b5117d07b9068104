#include "app/scenes/vehicle_test_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/data_texts.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

TEST(VehicleTestScene, DrivesItsCourseHeadlessOverEveryGround) {
  testing::TempDir dir;
  KeyValueStore::Instance().Open(dir.Path() / "prefs.sqlite3");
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

// The damage lane plays its course beside the main one: hitch, a 40 km/h hit with dents, a
// loose hood and a broken lamp, the damage saved and loaded into a fresh car, then repaired.
TEST(VehicleTestScene, TheDamageLanePlaysItsCourseHeadless) {
  testing::TempDir dir;
  KeyValueStore::Instance().Open(dir.Path() / "prefs.sqlite3");
  Application::SetHeadless(true);
  RegisterDataTexts();
  RegisterScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  ::testing::internal::CaptureStdout();
  // The course waits for its background steps, which take real time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (GameObject::Find("Damage Lane Course") && std::chrono::steady_clock::now() < end) {
    runtime.Step();
  }
  const std::string out = ::testing::internal::GetCapturedStdout();
  std::vector<std::string> lines;
  for (std::size_t at = out.find("damage lane:"); at != std::string::npos;
       at = out.find("damage lane:", at + 1)) {
    lines.push_back(out.substr(at, out.find('\n', at) - at));
  }
  ASSERT_EQ(lines.size(), 6u) << out;
  EXPECT_NE(lines[0].find("trailer hitched"), std::string::npos);
  EXPECT_NE(lines[1].find("hit the wall at 4"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("loose: Hood"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[2].find("lamps broken: 0"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[2].find(" 0 vertices moved"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("damage saved"), std::string::npos);
  // The fresh car shows the same dents and lamp; the repair takes every vertex back.
  const auto moved = [](const std::string& line) {
    const std::size_t colon = line.find(": ", line.find("s  ") + 3);
    return line.substr(colon + 2, line.find(" vertices") - colon - 2);
  };
  EXPECT_EQ(moved(lines[4]), moved(lines[2])) << lines[4];
  const auto lamps = [](const std::string& line) { return line.substr(line.find("lamps broken")); };
  EXPECT_EQ(lamps(lines[4]), lamps(lines[2]));
  EXPECT_NE(
      lines[5].find("repaired: 0 vertices moved, loose: none, came off: none, lamps broken: 0"),
      std::string::npos)
      << lines[5];
}

}  // namespace
}  // namespace vex
