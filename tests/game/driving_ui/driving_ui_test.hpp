#pragma once

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/game/data/data_test.hpp"
#include "tests/game/driving_ui/recording_car.hpp"

namespace vex::testing {

// A driving-screen test: the texts, a fresh store, a headless runtime at 50 frames a second,
// and a recording car with a fixed run.
class DrivingUiTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    car = GameObject::Create("car")->AddComponent<RecordingCar>();
  }

  static constexpr float kFrame = 1.f / 50.f;
  FixedRun run;  // outlives the scene, whose hub unsubscribes from it
  Runtime runtime{Runtime::Settings{true, kFrame}};
  RecordingCar* car = nullptr;
};

}  // namespace vex::testing
