#include "app/scenes/vehicle_test_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_customization_demo.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/view/view.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle_setup/demo/demo_trailer_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// The vehicle test road loaded headless on a simulated clock, with its own store in a temporary
// folder.
class VehicleTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::Instance().Open(dir.Path() / "prefs.sqlite3");
    Application::SetHeadless(true);
    RegisterGameContent();
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
  }

  testing::TempDir dir;
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
};

TEST_F(VehicleTestScene, DrivesItsCourseHeadlessOverEveryGround) {
  ASSERT_EQ(SceneManager::BuildIndexOf("VehicleTest"), scene_index::kVehicleTest);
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

// Headless, the AI cars lap the circuit and the replay car follows the player's recording; both
// print what they did.
TEST_F(VehicleTestScene, AICarsLapTheCircuitAndTheReplayEndsWhereTheDriveDid) {
  ::testing::internal::CaptureStdout();
  runtime.RunSeconds(80.f);
  std::fflush(stdout);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  const std::vector<TORV_AI*> drivers = FindObjectsOfType<TORV_AI>();
  ASSERT_EQ(drivers.size(), 3u);
  for (const TORV_AI* driver : drivers) {
    const std::string& name = driver->GetTransform().Root().GetGameObject().GetName();
    EXPECT_NE(printed.find("ai: " + name + " lap 1 in "), std::string::npos) << name;
    EXPECT_EQ(driver->StuckRecoveries(), 0) << name;
  }
  const std::size_t replay = printed.find("replay: ");
  ASSERT_NE(replay, std::string::npos) << printed;
  const float centimetres = std::stof(printed.substr(printed.find(" ended ", replay) + 7));
  EXPECT_LT(centimetres, 1.f);
}

// The damage lane plays its course beside the main one: hitch, a 40 km/h hit with dents, a
// loose hood and a broken lamp, the damage saved and loaded into a fresh car, then repaired.
TEST_F(VehicleTestScene, TheDamageLanePlaysItsCourseHeadless) {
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

// Hitching a trailer to the player's car draws the camera back to the length of both, looking past
// the trailer, and unhitching brings it back to the car's own. The damage lane's trailer, hitched
// to another car at the start, leaves it alone.
TEST_F(VehicleTestScene, TheCameraFitsToATrailerHitchedToThePlayersCar) {
  GameObject::Find("Test Course")->SetActive(false);  // the car stands at the start
  runtime.RunSeconds(3.f);
  TORV_Camera& camera = *FindObjectOfType<TORV_Camera>();
  TORV_CarController& car = *camera.target.playerVehicle.Get();
  Transform& body = car.GetTransform();
  const float carAlone = TORV_Camera::kFitDistance * TORV_BoundsUtility::BoundsMaxExtent(body);
  EXPECT_NEAR(camera.tpsDistance, carAlone, 0.05f);
  const auto seenFrom = [&] {
    return Vector3::Distance(Camera::Main()->GetTransform().GetPosition(), body.GetPosition());
  };
  const float seenAlone = seenFrom();

  GameObject* towed = Instantiate(TORV_DemoTrailerPrefab::kName,
                                  body.GetPosition() - body.Forward() * 4.5f + Vector3::Up() * 0.1f,
                                  body.GetRotation());
  runtime.Step();
  TORV_Trailer& trailer = *towed->GetComponent<TORV_Trailer>();
  trailer.AttachTrailer(&car);
  runtime.RunSeconds(3.5f);
  const float both =
      TORV_Camera::kFitDistance * (TORV_BoundsUtility::BoundsMaxExtent(body) +
                                   TORV_BoundsUtility::BoundsMaxExtent(towed->GetTransform()));
  EXPECT_NEAR(camera.tpsDistance, both, 0.05f);
  EXPECT_GT(seenFrom(), seenAlone + 2.f) << "the view stands back behind the trailer";

  trailer.DetachTrailer();
  runtime.RunSeconds(3.f);
  EXPECT_NEAR(camera.tpsDistance, carAlone, 0.05f);
  // Left standing behind the car, the trailer is an obstacle like any other: the view comes in
  // front of it.
  EXPECT_LT(seenFrom(),
            Vector3::Distance(body.GetPosition(), towed->GetTransform().GetPosition()) - 1.f);
}

TEST_F(VehicleTestScene, TheCameraKeyCyclesThroughAllSixViews) {
  runtime.RunSeconds(1.f);
  TORV_Camera* camera = FindObjectOfType<TORV_Camera>();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->target.playerVehicle);
  std::set<CameraMode> seen;
  for (int press = 0; press < 6; ++press) {
    InputFeed::KeyDown(KeyCode::C);
    runtime.Step();
    InputFeed::KeyUp(KeyCode::C);
    runtime.Step();
    seen.insert(camera->mode);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(camera->mode, CameraMode::TPS);
}

// In a window, each of the camera's six views draws a picture of its own; an AI car watched
// from above drives among the barrels. With VEX_PICTURES set the frames are kept there.
TEST(WindowVehicleTest, EveryCameraViewDrawsItsOwnPicture) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_TRUE(View::Open({.width = 640, .height = 320, .fullscreen = false, .title = "cameras"}));
  RegisterGameContent();
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  const testing::TempDir temp;
  const char* kept = std::getenv("VEX_PICTURES");
  const std::filesystem::path folder = kept ? std::filesystem::path(kept) : temp.Path();
  runtime.RunSeconds(2.f);
  // The customization panel, open since the car was set up, would cover half of every view.
  FindObjectOfType<VehicleCustomizationCourse>()->panel->SetActive(false);
  TORV_Camera* camera = FindObjectOfType<TORV_Camera>();
  ASSERT_NE(camera, nullptr);
  std::vector<std::vector<std::uint8_t>> frames;
  auto shoot = [&](const std::string& name) {
    View::RequestScreenshot(folder / (name + ".png"));
    runtime.Step();
    frames.push_back(View::ReadFrame());
  };
  shoot("camera-0-tps");
  const char* names[] = {"fps", "wheel", "fixed", "cinematic", "top"};
  for (int view = 1; view < 6; ++view) {
    InputFeed::KeyDown(KeyCode::C);
    runtime.Step();
    InputFeed::KeyUp(KeyCode::C);
    runtime.RunSeconds(2.f);  // the cinematic rig turns to face the car
    ASSERT_EQ(static_cast<int>(camera->mode), view);
    shoot("camera-" + std::to_string(view) + "-" + names[view - 1]);
  }
  // Every view differs from the one before in most of its pixels.
  for (std::size_t i = 1; i < frames.size(); ++i) {
    std::size_t changed = 0;
    for (std::size_t p = 0; p + 2 < frames[i].size(); p += 4) {
      const int difference = std::abs(frames[i][p] - frames[i - 1][p]) +
                             std::abs(frames[i][p + 1] - frames[i - 1][p + 1]) +
                             std::abs(frames[i][p + 2] - frames[i - 1][p + 2]);
      if (difference > 24) ++changed;
    }
    EXPECT_GT(changed, frames[i].size() / 4 / 5) << "view " << i;
  }
  // The first AI car from above, and the replay car beside the start.
  const std::vector<TORV_AI*> drivers = FindObjectsOfType<TORV_AI>();
  ASSERT_FALSE(drivers.empty());
  TORV_SceneManager::Instance().RegisterPlayer(drivers.front()->CarController());
  runtime.RunSeconds(3.f);
  shoot("ai-from-above");
  View::Close();
}

}  // namespace
}  // namespace vex
