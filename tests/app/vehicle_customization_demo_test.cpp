/*
 * Runs the vehicle test road without a window and checks that the customized car survives a
 * rebuilt scene and that the panel's controls change the car. The fixture opens a store in a
 * temporary folder before it loads the scene, so each test starts from the demo's own loadout. The
 * tests then step the runtime, find shown objects by name, and compare what the labels say with
 * the values on the car.
 */
#include "app/scenes/vehicle_customization_demo.hpp"

#include <gtest/gtest.h>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_test_scene.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/spoiler.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// The vehicle test road, headless, on a store of its own.
class CustomizationDemo : public ::testing::Test {
 protected:
  CustomizationDemo() {
    // Comes before the scene is loaded, so that the car's loadout is read from and saved to this
    // store and not one left by another test.
    KeyValueStore::Instance().Open(dir_.Path() / "prefs.sqlite3");
    Application::SetHeadless(true);
    RegisterGameContent();
    SceneManager::LoadSceneNow(scene_index::kVehicleTest);
  }
  // This body runs before the members are destroyed, so the database is closed while its folder
  // still exists.
  ~CustomizationDemo() override { KeyValueStore::Instance().Close(); }

  void RunSeconds(float seconds) {
    // Goes by the 60 frames a second set for `runtime_` below: 5 seconds are 300 steps. A part of
    // a frame is dropped.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) runtime_.Step();
  }
  template <class T>
  static T* Shown(const std::string& name) {
    // Gives the first match or null. Names are compared exactly, and a component of another type
    // on an object of that name does not count.
    for (T* found : FindObjectsOfType<T>()) {
      if (found->GetGameObject().GetName() == name) return found;
    }
    return nullptr;
  }
  static std::string ShownChildren(const Transform& holder) {
    std::string names;
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
      const GameObject& child = holder.GetChild(i)->GetGameObject();
      // Each name ends in a semicolon, so comparing with "Gold Wheel;" also proves that no second
      // wheel model is shown: two would read "A;B;".
      if (child.IsActiveSelf()) names += child.GetName() + ";";
    }
    return names;
  }

  testing::TempDir dir_;
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
};

TEST_F(CustomizationDemo, TheCarSavedBeforeARestartIsTheCarTheRestartedSceneShows) {
  auto* course = FindObjectOfType<VehicleCustomizationCourse>();
  ASSERT_NE(course, nullptr);
  // The restart comes 4 seconds in and the test runs 5, which leaves the new scene a second to
  // build and dress its car.
  course->restartSeconds = 4.f;
  // A `Ref` turns false once its object is destroyed, which a plain pointer could not tell.
  Ref<TORV_CarController> before = FindObjectOfType<TORV_CarController>();
  RunSeconds(5.f);
  ASSERT_FALSE(before);  // the scene was built anew
  // Asked of the class and not through `course`, which belonged to the scene that is gone.
  EXPECT_FALSE(VehicleCustomizationCourse::CarBeforeRestart().empty());
  EXPECT_TRUE(VehicleCustomizationCourse::SameCarAfterRestart());

  // What the player sees: the demo's red paint, the wing, the gold wheels, and the upgrades.
  TORV_CarController* car = FindObjectOfType<TORV_CarController>();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(Shown<MeshRenderer>("Body Shell")->SharedMaterial()->MainColor(),
            (Color{0.78f, 0.07f, 0.09f, 1.f}));
  EXPECT_TRUE(Shown<TORV_Spoiler>("Spoiler Wing")->GetGameObject().IsActiveSelf());
  for (const Ref<TORV_WheelCollider>& wheel : car->AllWheelColliders()) {
    EXPECT_EQ(ShownChildren(*wheel->wheelModel), "Gold Wheel;");
  }
  EXPECT_FLOAT_EQ(car->Engine()->maximumTorqueAsNM, 336.f);
}

TEST_F(CustomizationDemo, ThePanelsControlsActOnThePlayerCar) {
  RunSeconds(1.f);
  TORV_CarController* car = FindObjectOfType<TORV_CarController>();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(Shown<Text>("Engine Level"), nullptr);
  EXPECT_EQ(Shown<Text>("Engine Level")->GetText(), "3");  // the demo loadout's level
  // No frame is run between the press and the checks, so the label and the engine must both change
  // within the press itself: level 3 to 4, torque 336 to 348.
  Shown<Button>("Engine Upgrade")->Press();
  EXPECT_EQ(Shown<Text>("Engine Level")->GetText(), "4");
  EXPECT_FLOAT_EQ(car->Engine()->maximumTorqueAsNM, 348.f);

  // The sliders opened on the car's values.
  EXPECT_FLOAT_EQ(Shown<Slider>("Camber front Slider")->Value(), -1.5f);
  EXPECT_FLOAT_EQ(Shown<Slider>("Ride height front Slider")->Value(), 0.4f);
  // Setting the slider from code must reach the car just as a drag does: -3 shows as "-3.00" on
  // the label and arrives as -3 at the rear wheel.
  Shown<Slider>("Camber rear Slider")->SetValue(-3.f);
  EXPECT_EQ(Shown<Text>("Camber rear Value")->GetText(), "-3.00");
  EXPECT_FLOAT_EQ(car->RearAxle()->leftWheelCollider->camber, -3.f);
}

}  // namespace
}  // namespace vex
