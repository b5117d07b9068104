// The vehicle test road's customization panel in a real window, worked with the mouse as a
// player does: the window's own mouse events, read back from what the panel draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_customization_demo.hpp"
#include "app/scenes/vehicle_test_scene.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

using testing::Picture;

// The panel's orange slider fill.
bool IsFill(const Color& c) {
  return c.r > 0.8f && c.g > 0.4f && c.g < 0.7f && c.b < 0.25f;
}

class WindowCustomization : public testing::WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    Application::SetHeadless(false);  // the player is at the window; the course leaves the car
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
    ASSERT_TRUE(runtime.RunUntil([] { return Named("Customization Panel") != nullptr; }, 120));
    runtime.RunFrames(2);
    car = FindObjectOfType<TORV_CarController>();
    ASSERT_NE(car, nullptr);
  }
  void TearDown() override {
    Application::SetHeadless(true);
    WindowSceneTest::TearDown();
  }

  // The shown object of that name.
  static GameObject* Named(const std::string& name) {
    for (RectTransform* rect : FindObjectsOfType<RectTransform>()) {
      GameObject& object = rect->GetGameObject();
      if (object.GetName() == name && object.IsActiveInHierarchy()) return &object;
    }
    return nullptr;
  }
  static Rect ScreenRectOf(const std::string& name) {
    const GameObject* object = Named(name);
    return object ? testing::ScreenRect(*RectTransform::Of(*object)) : Rect{};
  }
  static std::string Shows(const std::string& name) {
    const GameObject* object = Named(name);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "(not shown)";
  }

  void MouseTo(Vector2 at) {
    PushMouse(SDL_MOUSEMOTION, at);
    runtime.Step();
  }
  void Click(const std::string& name) {
    const Rect rect = ScreenRectOf(name);
    ASSERT_GT(rect.width, 0.f) << name << " is not shown";
    ClickWithMouse(rect);
  }
  // Takes a slider's track at its middle and drags it to a share of its length.
  void Drag(const std::string& name, float to) {
    const Rect rect = ScreenRectOf(name);
    ASSERT_GT(rect.width, 0.f) << name << " is not shown";
    const float y = rect.y + rect.height / 2.f;
    Vector2 at{rect.x + rect.width / 2.f, y};
    MouseTo(at);
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    runtime.Step();
    const float end = rect.x + rect.width * to;
    for (int step = 1; step <= 4; ++step) {
      at.x = rect.x + rect.width / 2.f + (end - rect.x - rect.width / 2.f) * step / 4.f;
      MouseTo(at);
    }
    PushMouse(SDL_MOUSEBUTTONUP, at);
    runtime.Step();
  }
  // The loadout the store holds for the car now.
  std::optional<TORV_CustomizationLoadout> Stored() const {
    TORV_Customizer* customizer = TORV_Customizer::Of(car);
    return JsonRecord::Read<TORV_CustomizationLoadout>(
        KeyValueStore::Instance().GetString(customizer->LoadoutKey()));
  }

  TORV_CarController* car = nullptr;
};

TEST_F(WindowCustomization, ThePanelOpensOnTheCarsLoadoutAndFitsTheWindow) {
  const Picture picture = Draw();
  // The demo loadout's levels, and the sliders at the car's values.
  EXPECT_EQ(Shows("Engine Level"), "3");
  EXPECT_EQ(Shows("Brake Level"), "2");
  EXPECT_EQ(Shows("Nitro Level"), "1");
  EXPECT_EQ(Shows("Camber front Value"), "-1.50");
  EXPECT_EQ(Shows("Ride height front Value"), "0.40");
  EXPECT_EQ(LayoutFaultsNow(), std::vector<std::string>{});
  // The panel stands on the right and leaves the car in view on the left.
  const Rect panel = ScreenRectOf("Customization Panel");
  EXPECT_GT(panel.x, picture.Width() * 0.4f);
  EXPECT_LT(panel.x + panel.width, static_cast<float>(picture.Width()) + 1.f);
  // A slider's fill reaches as far as its value: camber -1.5 of -6..6 fills 37.5 % of its track.
  const Rect track = ScreenRectOf("Camber front Slider");
  EXPECT_GT(picture.Share({track.x, track.y, track.width * 0.3f, track.height}, IsFill), 0.9);
  EXPECT_LT(
      picture.Share({track.x + track.width * 0.45f, track.y, track.width * 0.55f, track.height},
                    IsFill),
      0.05);
}

TEST_F(WindowCustomization, ClickingAnUpgradeButtonRaisesTheCarsUpgradeUpToTheTop) {
  Click("Engine Upgrade");
  EXPECT_EQ(Shows("Engine Level"), "4");
  EXPECT_FLOAT_EQ(car->Engine()->maximumTorqueAsNM, 348.f);
  for (int click = 0; click < 5; ++click) Click("Speed Upgrade");
  EXPECT_EQ(Shows("Speed Level"), "5");
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->engineLevel, 4);
  EXPECT_EQ(Stored()->speedLevel, 5);
  // A click beside the buttons upgrades nothing.
  const Rect button = ScreenRectOf("Brake Upgrade");
  MouseTo({button.x - 30.f, button.y + button.height / 2.f});
  PushMouse(SDL_MOUSEBUTTONDOWN, {button.x - 30.f, button.y + button.height / 2.f});
  runtime.Step();
  PushMouse(SDL_MOUSEBUTTONUP, {button.x - 30.f, button.y + button.height / 2.f});
  runtime.Step();
  EXPECT_EQ(Shows("Brake Level"), "2");
}

TEST_F(WindowCustomization, DraggingTheSlidersTunesTheCarAndTheFillFollows) {
  Drag("Camber rear Slider", 1.2f);  // past the end: the largest camber
  EXPECT_EQ(Shows("Camber rear Value"), "6.00");
  EXPECT_FLOAT_EQ(car->RearAxle()->leftWheelCollider->camber, 6.f);
  EXPECT_FLOAT_EQ(car->RearAxle()->rightWheelCollider->camber, 6.f);
  const Rect track = ScreenRectOf("Camber rear Slider");
  EXPECT_GT(Draw().Share({track.x + track.width * 0.8f, track.y, track.width * 0.2f, track.height},
                         IsFill),
            0.9);

  // The headlights' blue taken down to nothing.
  Drag("Headlights B Slider", -0.2f);
  runtime.Step();
  for (TORV_Light* lamp : car->Lights()->GetHeadlights()) {
    EXPECT_NEAR(lamp->GetLightColor().b, 0.f, 1e-4f);
    EXPECT_NEAR(lamp->GetLightColor().r, 1.f, 1e-4f);  // the demo's warm white keeps its red
  }
  ASSERT_TRUE(Stored());
  EXPECT_FLOAT_EQ(Stored()->customizationData->cambersRear, 6.f);
  EXPECT_NEAR(Stored()->customizationData->headlightColor.b, 0.f, 1e-4f);
}

TEST_F(WindowCustomization, WhatThePlayerSetIsTheCarTheNextVisitShows) {
  Click("Handling Upgrade");
  Drag("Ride height rear Slider", 0.75f);
  Drag("Wheel smoke G Slider", 0.f);
  runtime.Step();
  const std::string before = VehicleCustomizationCourse::Describe(*car);

  // The game closed and opened again on the same device.
  KeyValueStore::Instance().Close();
  KeyValueStore::Instance().Open(data.Path() / "prefs.sqlite3");
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
  ASSERT_TRUE(runtime.RunUntil([] { return Named("Customization Panel") != nullptr; }, 120));
  runtime.RunFrames(2);
  car = FindObjectOfType<TORV_CarController>();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(VehicleCustomizationCourse::Describe(*car), before);
  EXPECT_EQ(Shows("Handling Level"), "2");
  EXPECT_EQ(Shows("Ride height rear Value"), "0.75");
  const Rect track = ScreenRectOf("Wheel smoke G Slider");
  EXPECT_LT(Draw().Share(track, IsFill), 0.05);  // no green in the smoke
}

}  // namespace
}  // namespace vex
