#pragma once

#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/game/race/car/car_fixture.hpp"

namespace vex::testing {

// A player car of the catalog in a driving scene, with the run's time scale.
class PlayerCarTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
    LevelCatalog::Instance().SetCurrentLaneLayout(LaneLayout::SingleLine);
    Time::SetTimeScale(1.2f);
  }

  PlayerCar& SpawnCar(int position = 0) {
    GameObject* object = CarPrefabs::Build(position);
    object->GetTransform().SetPosition(Vector3(RunLane3, 0.0f, 0.0f));
    car = object->GetComponent<PlayerCar>();
    return *car;
  }

  // Drives until `seconds` of scaled time have passed.
  void Drive(float seconds) { runtime.RunSeconds(seconds / 1.2f); }

  static constexpr float RunLane3 = 4.94f;
  PlayerCar* car = nullptr;
};

}  // namespace vex::testing
