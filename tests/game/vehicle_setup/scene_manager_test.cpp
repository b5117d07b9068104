/*
 * Drives the scene manager through the events, components and calls a running scene would give it.
 * The fixture sets up a simulated clock, the demo ground assets and a log sink, and creates the
 * manager on the first call to Manager(). Tests use that to choose what exists before it: cars and
 * cameras are added afterwards, while the terrains are already standing. Some effects are read at
 * once, such as the current vehicle, and others only after a step, such as the change events.
 */
#include "game/vehicle_setup/scene/scene_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/terrain.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/demo/demo_driver_addons.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/ui/dashboard_ui.hpp"

namespace vex {
namespace {

class SceneManager : public ::testing::Test {
 protected:
  SceneManager() : runtime_(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}) {
    Time::SetFixedDeltaTime(0.02f);
    TORV_DemoGrounds::RegisterAssets();
    // Keeps every line that is not Info, so a test can assert exactly how much was reported. The
    // lambda holds this fixture's pointer, which is why the destructor has to remove the sink
    // before lines_ is destroyed.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) lines_.emplace_back(message);
    });
  }
  ~SceneManager() override { Log::RemoveSink(sink_); }

  // Makes a bare car whose body has no gravity, so it does not fall while frames run. Adding the
  // controller is enough to announce the car: tests read it as the current vehicle without
  // stepping or raising the event themselves.
  static TORV_CarController* Vehicle(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Rigidbody>()->SetUseGravity(false);
    return root->AddComponent<TORV_CarController>();
  }
  TORV_SceneManager& Manager() {
    if (!manager_) {
      manager_ = GameObject::Create("Scene Manager")->AddComponent<TORV_SceneManager>();
    }
    return *manager_;
  }

  Runtime runtime_;
  // Null until Manager() is first called. The component belongs to its game object, so the fixture
  // never deletes it.
  TORV_SceneManager* manager_ = nullptr;
  int sink_;
  std::vector<std::string> lines_;
};

TEST_F(SceneManager, TheLastVehicleAnnouncedBecomesThePlayerWithOnePairOfChangeEvents) {
  TORV_SceneManager& manager = Manager();
  int changes = 0;
  TORV_CarController* announced = nullptr;
  auto counting = TORV_Events::onVehicleChanged.Subscribe([&] { ++changes; });
  auto naming = TORV_Events::onVehicleChangedToVehicle.Subscribe(
      [&](TORV_CarController* vehicle) { announced = vehicle; });
  TORV_CarController* first = Vehicle("First");
  TORV_CarController* second = Vehicle("Second");
  TORV_Events::RaiseSpawned(second);  // announced twice, listed once
  // Both cars took the player's place before this step, yet the change is told with the frame: one
  // pair of events for the final player, not one per car.
  runtime_.Step();
  EXPECT_EQ(manager.vehicles.size(), 2u);
  EXPECT_EQ(manager.currentVehicle.Get(), second);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(announced, second);

  // Letting the second car go and taking it back before the next step leaves the player as it was
  // last told, so the count stays at 1.
  manager.DeRegisterPlayer();
  EXPECT_FALSE(second->canControl);
  manager.RegisterPlayer(second, true);
  runtime_.Step();
  EXPECT_EQ(changes, 1);  // the same vehicle again: nothing to tell
  manager.RegisterPlayer(first);
  runtime_.Step();
  EXPECT_EQ(changes, 2);

  // Disabling a car takes it off the list at once, from two entries to one, without a step.
  first->SetEnabled(false);
  EXPECT_EQ(manager.vehicles.size(), 1u);
  EXPECT_EQ(manager.currentVehicle.Get(), first);  // removal never changes the player
}

TEST_F(SceneManager, TheCameraFollowsThePlayerAndACarWithItsOwnDriverIsNoPlayer) {
  TORV_SceneManager& manager = Manager();
  GameObject* rig = GameObject::Create("Rig");
  GameObject::Create("View", &rig->GetTransform())->AddComponent<Camera>();
  auto* camera = rig->AddComponent<TORV_Camera>();
  camera->enableTopMode = true;
  auto* canvas = GameObject::Create("Canvas")->AddComponent<TORV_DashboardUI>();
  // Neither reference is assigned by the test: the manager was created first and picks up the
  // camera and the canvas as they are added.
  EXPECT_EQ(manager.vehicleCamera.Get(), camera);
  EXPECT_EQ(manager.vehicleCanvas.Get(), canvas);

  TORV_CarController* player = Vehicle("Player");
  EXPECT_EQ(camera->target.playerVehicle.Get(), player);
  TORV_DemoDriverAddons::RegisterAICar();
  // This car arrives after the player, so the rule that the last one announced wins would hand it
  // control. It must join the list, making two, and leave the player and the camera's target
  // alone.
  auto* driven = Instantiate(TORV_DemoDriverAddons::kAICarName)->GetComponent<TORV_CarController>();
  EXPECT_EQ(manager.currentVehicle.Get(), player);
  EXPECT_EQ(manager.vehicles.size(), 2u);
  EXPECT_EQ(camera->target.playerVehicle.Get(), player);
  ASSERT_NE(driven, nullptr);

  manager.ChangeCamera();  // the plain car has no camera points: the top view is next
  EXPECT_EQ(camera->mode, CameraMode::TOP);
  manager.DeRegisterPlayer();
  EXPECT_FALSE(camera->target.playerVehicle);
}

TEST_F(SceneManager, TransportMovesAndResetsOnlyWhenAsked) {
  TORV_SceneManager& manager = Manager();
  TORV_CarController* vehicle = Vehicle("Car");
  Rigidbody& body = *vehicle->RigidBody();
  // The speed of 10 along z shows which call resets the body: it must survive the first move and
  // be 0 after the second.
  body.SetVelocity({0, 0, 10});
  manager.Transport(vehicle, {5, 0, 5}, Quaternion::Identity(), false);
  EXPECT_EQ(vehicle->GetTransform().GetPosition(), (Vector3{5, 0, 5}));
  EXPECT_EQ(body.GetVelocity().z, 10.f);
  // This overload names no vehicle and has no reset flag: it moves the current player and clears
  // its velocity.
  manager.Transport({1, 0, 1}, Quaternion::Identity());  // the player vehicle
  EXPECT_EQ(vehicle->GetTransform().GetPosition(), (Vector3{1, 0, 1}));
  EXPECT_EQ(body.GetVelocity().z, 0.f);
  manager.Transport(nullptr, {9, 9, 9}, Quaternion::Identity(), true);  // nothing to move
}

TEST_F(SceneManager, ATerrainWithoutDataIsLeftOutAndTheRecordsStayAligned) {
  // Created first, so that the terrain without data takes record 0 and the good one has to stay at
  // index 1.
  GameObject::Create("Empty Terrain")->AddComponent<Terrain>();
  auto data = std::make_shared<TerrainData>();
  // A 2 x 2 map with 3 layers needs 2 * 2 * 3 = 12 weights.
  data->SetAlphamaps(2, 2, 3, std::vector<float>(12, 0.25f));
  GameObject* object = GameObject::Create("Terrain");
  object->AddComponent<Terrain>()->SetTerrainData(data);
  object->AddComponent<TerrainCollider>()->SetSharedMaterial(TORV_DemoGrounds::Terrain());
  TORV_SceneManager& manager = Manager();
  runtime_.RunFrames(5);
  ASSERT_TRUE(manager.terrainsReady);
  // The terrain without data keeps its slot, marked invalid. Dropping it would move the good
  // terrain to index 0, and an index into the terrains would no longer fit the records.
  ASSERT_EQ(manager.terrainRecords.size(), 2u);
  EXPECT_FALSE(manager.terrainRecords[0].valid);
  EXPECT_TRUE(manager.terrainRecords[1].valid);
  EXPECT_EQ(manager.terrainRecords[1].layerCount, 3);
  EXPECT_EQ(manager.terrainRecords[1].physicsMaterial, TORV_DemoGrounds::Terrain());
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("Empty Terrain"), std::string::npos);
}

TEST_F(SceneManager, NoTerrainsLeavesTheGroundDetectionOnTheDefault) {
  runtime_.RunFrames(5);
  EXPECT_FALSE(Manager().terrainsReady);
}

TEST_F(SceneManager, TheBackgroundCheckDecidesAfterASecondEvenWhileTheGameIsPaused) {
  TORV_SceneManager& manager = Manager();
  runtime_.Step();
  // With a scale of 0 game time stands still, so a wait counted in it would never end. The 70
  // frames below make 1.4 s of unscaled simulated time, past the one second the check waits.
  Time::SetTimeScale(0.f);
  // Simulated frames take no real time: give the worker a moment in each.
  for (int frame = 0; frame < 70; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime_.Step();
  }
  EXPECT_TRUE(manager.threadCheckFinished);
  EXPECT_TRUE(manager.multithreadingSupported);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(SceneManager, WithMultithreadingOffTheCheckIsNegativeAtOnceWithoutAWarning) {
  // Set before the manager is created, so the check sees the switch from its first frame.
  TORV_Settings::Instance()->multithreading = false;
  TORV_SceneManager& manager = Manager();
  runtime_.Step();
  EXPECT_FALSE(manager.multithreadingSupported);
  // The negative answer comes from the setting and not from a probe that failed. The 1.5 s that
  // follow run past the time of the decision, to show that no late warning appears.
  EXPECT_FALSE(manager.threadCheckStarted);
  runtime_.RunSeconds(1.5f);
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace vex
