// The vehicle package's demo scenes in a real window, worked with a finger as a player does:
// the telemetry read off the screen, and the way from the selection through the switcher into
// the showroom and out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/showroom/customization_showroom.hpp"
#include "tests/app/vehicle_demo_fixture.hpp"
#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

class WindowDemoScenes : public testing::WindowSceneTest {
 protected:
  // The base set-up runs first, so the headless flag set here is the one that holds when the test
  // body loads its scene.
  void SetUp() override {
    WindowSceneTest::SetUp();
    Application::SetHeadless(false);  // the player is at the window; the courses leave the car
  }
  // The headless flag belongs to the whole application, so it is put back for whichever test runs
  // next. The steps undo SetUp in reverse order, with the base last.
  void TearDown() override {
    Application::SetHeadless(true);
    WindowSceneTest::TearDown();
  }
  // The texts on the screen whose path holds `part`.
  std::vector<std::string> ShownTexts(std::string_view part) {
    // Names are paths separated by slashes, and `part` is matched against the whole path, so a
    // parent's name can match too. Only the piece after the last slash is returned. A name without
    // a slash comes back whole, because npos + 1 wraps to 0.
    std::vector<std::string> shown;
    for (const testing::ScreenElement& element : testing::VisibleElements(font)) {
      if (element.text && element.name.find(part) != std::string::npos) {
        shown.push_back(element.name.substr(element.name.rfind('/') + 1));
      }
    }
    return shown;
  }
  // Reads the text whether or not it is drawn, unlike ShownTexts. The object must exist and carry
  // a Text.
  static std::string TextOf(const std::string& name) {
    return GameObject::Find(name)->GetComponent<Text>()->GetText();
  }
  // Gives the load more than one frame to finish and returns whether the scene came up within the
  // limit of 180.
  bool RunUntilScene(std::string_view key) {
    return runtime.RunUntil(
        [key] { return SceneManager::GetActiveScene().GetName() == Texts::Get(key); }, 180);
  }
};

TEST_F(WindowDemoScenes, TheTelemetryOfAThreeWheelerShowsThreeWheelColumnsAndItsLines) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleFreeDrive));
  runtime.RunFrames(2);
  testing::RegisterThreeWheeler();
  ASSERT_NE(TORV_PackageAPI::SpawnVehicle(testing::kThreeWheeler, {5.f, 0.6f, 0.f},
                                          Quaternion::Identity(), true, true, true),
            nullptr);
  ASSERT_TRUE(Tap("Telemetry Button"));
  runtime.RunFrames(30);
  Draw();
  std::vector<std::string> wheelNames = ShownTexts("Line 0");
  wheelNames.erase(std::remove_if(wheelNames.begin(), wheelNames.end(),
                                  [](const std::string& name) {
                                    return name.find("Telemetry Wheel") == std::string::npos;
                                  }),
                   wheelNames.end());
  EXPECT_EQ(wheelNames,
            (std::vector<std::string>{"Telemetry Wheel 0 Line 0", "Telemetry Wheel 1 Line 0",
                                      "Telemetry Wheel 2 Line 0"}));
  EXPECT_TRUE(ShownTexts("Telemetry Wheel 3").empty()) << "no fourth wheel, nothing drawn for it";
  EXPECT_EQ(ShownTexts("Telemetry Line").size(), 19u);
  EXPECT_EQ(TextOf("Telemetry Line 6"), "Gear: 1");
  // Each fault is added as a non-fatal failure, so one run reports them all.
  for (const std::string& fault : LayoutFaultsNow()) ADD_FAILURE() << fault;
}

TEST_F(WindowDemoScenes, AFingerChoosesACarGoesToTheShowroomAndDrivesOutAgain) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleSelection));
  runtime.RunFrames(2);
  Draw();
  // The layout is examined at each stage, since the buttons on the screen change once a car is
  // chosen and again in the showroom.
  for (const std::string& fault : LayoutFaultsNow()) ADD_FAILURE() << fault;
  ASSERT_TRUE(Tap("Next Vehicle"));
  ASSERT_TRUE(Tap("Select Vehicle"));
  ASSERT_NE(TORV_SceneManager::Instance().currentVehicle.Get(), nullptr);
  Draw();
  for (const std::string& fault : LayoutFaultsNow()) ADD_FAILURE() << fault;

  ASSERT_TRUE(Tap("Demo Scene Showroom"));
  ASSERT_TRUE(RunUntilScene(DemoSceneTexts::kShowroomScene));
  runtime.RunFrames(2);
  // Fetched again after the scene change, because the car chosen in the selection scene belonged
  // to the scene before.
  TORV_CarController* car = TORV_SceneManager::Instance().currentVehicle.Get();
  ASSERT_NE(car, nullptr);
  auto* showroom = FindObjectOfType<TORV_CustomizationShowroom>();
  // Through the door: the car is set just before it, rolling.
  TORV_PackageAPI::TransportVehicle(car, {0.f, 0.6f, 55.f}, Quaternion::Identity(), true);
  // Set after the move, so nothing the transport does to the body's motion can undo it. The car
  // faces +Z and rolls that way, towards the door.
  car->RigidBody()->SetVelocity({0.f, 0.f, 8.f});
  // Waits on the showroom's own state rather than a fixed time, as the moment of entry depends on
  // how the car rolls.
  ASSERT_TRUE(runtime.RunUntil([showroom] { return showroom->InShowroom(); }, 120));
  runtime.RunFrames(10);
  Draw();
  EXPECT_EQ(Camera::Main()->GetGameObject().GetName(), "Showroom Camera");
  for (const std::string& fault : LayoutFaultsNow()) ADD_FAILURE() << fault;
  ASSERT_TRUE(Tap("Leave Showroom"));
  EXPECT_FALSE(showroom->InShowroom());
  EXPECT_TRUE(car->canControl);
  // Another camera must be the main one again, or the player would drive off while looking through
  // the showroom's view.
  EXPECT_NE(Camera::Main()->GetGameObject().GetName(), "Showroom Camera");
}

}  // namespace
}  // namespace vex
