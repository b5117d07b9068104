/*
 * Feeds key presses to TORV_InputManager and checks the two ways they come out: as values in a
 * shared TORV_Inputs record and as static command events. InputFeed sets the key state, and the
 * manager acts on it as the runtime's frames run.
 */
#include "game/vehicle_setup/input/input_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/input/input.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

class InputManager : public ::testing::Test {
 protected:
  // The simulated clock moves 0.02 s per frame, so one second is 50 frames however fast the test
  // runs.
  InputManager() : runtime_(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}) {
    TORV_DemoGrounds::RegisterAssets();  // keyboard driving
  }
  // The first frame lets the manager see the key down, the second lets it see the release, so a
  // later press counts as new.
  void Press(KeyCode key) {
    InputFeed::KeyDown(key);
    runtime_.Step();
    InputFeed::KeyUp(key);
    runtime_.Step();
  }
  Runtime runtime_;
};

TEST_F(InputManager, KeysFillTheSharedRecordInPlace) {
  TORV_InputManager& manager = TORV_InputManager::Instance();
  // Holds on to the object itself, so a manager that swapped in a new record would fail the
  // comparison below.
  const std::shared_ptr<TORV_Inputs> record = manager.inputs;
  InputFeed::KeyDown(KeyCode::W);
  InputFeed::KeyDown(KeyCode::S);  // the brake is the lower half of its axis
  InputFeed::KeyDown(KeyCode::D);
  runtime_.RunSeconds(1.f);
  EXPECT_EQ(manager.inputs, record);
  EXPECT_EQ(record->throttleInput, 1.f);
  EXPECT_EQ(record->brakeInput, 1.f);
  EXPECT_EQ(record->steerInput, 1.f);
  EXPECT_EQ(record->handbrakeInput, 0.f);
}

TEST_F(InputManager, WithTheInputActionSystemSelectedNothingIsRead) {
  // Selected before this test first asks for the manager.
  TORV_Settings::Instance()->useNewInputSystem = true;
  TORV_InputManager& manager = TORV_InputManager::Instance();
  int starts = 0;
  auto counting = TORV_InputManager::onStartEngine.Subscribe([&] { ++starts; });
  InputFeed::KeyDown(KeyCode::W);
  Press(KeyCode::I);
  EXPECT_EQ(manager.inputs->throttleInput, 0.f);
  EXPECT_EQ(starts, 0);
}

TEST_F(InputManager, ACallersRecordIsLeftToTheCallerUntilReleased) {
  TORV_InputManager& manager = TORV_InputManager::Instance();
  auto record = std::make_shared<TORV_Inputs>();
  manager.OverrideInputs(record);
  InputFeed::KeyDown(KeyCode::W);
  runtime_.RunSeconds(1.f);
  // While overridden, the record belongs to the caller and the held key does not reach it.
  EXPECT_EQ(record->throttleInput, 0.f);
  manager.DisableOverrideInputs();
  runtime_.RunSeconds(1.f);
  // Releasing does not bring back an earlier record: the caller's one stays and is filled from now
  // on.
  EXPECT_EQ(manager.inputs, record);
  EXPECT_EQ(record->throttleInput, 1.f);
}

TEST_F(InputManager, ASecondManagerIsRemovedSoEachKeyRaisesItsCommandOnce) {
  TORV_InputManager& first = TORV_InputManager::Instance();
  // Stands for a scene that brings its own manager along; two of them would raise each command
  // twice.
  GameObject::Create("Loaded Scene Manager")->AddComponent<TORV_InputManager>();
  int starts = 0;
  int highBeams = 0;
  auto countingStarts = TORV_InputManager::onStartEngine.Subscribe([&] { ++starts; });
  auto countingBeams = TORV_InputManager::onPressedHighBeamLights.Subscribe([&](bool on) {
    EXPECT_TRUE(on);
    ++highBeams;
  });
  Press(KeyCode::I);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(&TORV_InputManager::Instance(), &first);
  EXPECT_EQ(FindObjectsOfType<TORV_InputManager>().size(), 1u);
  // Holding a key raises its command once.
  InputFeed::KeyDown(KeyCode::K);
  runtime_.RunFrames(10);
  EXPECT_EQ(highBeams, 1);
}

}  // namespace
}  // namespace vex
