#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class BeginCountdown;
class LevelDefinition;
class ObjectiveTracker;
class RoadManager;
class TrafficManager;

// The parts of a driving scene that a run drives, found or made as it is set up: the car, the
// road, the traffic, the objective, the countdown, the HUD, the camera rig, the controls and the
// level being played.
struct RunParts {
  Ref<GameObject> carObject;
  Ref<IPlayerCar> car;
  RoadManager* road = nullptr;
  TrafficManager* traffic = nullptr;
  ObjectiveTracker* tracker = nullptr;
  Ref<BeginCountdown> countdown;
  RunHud* hud = nullptr;
  RunCamera* camera = nullptr;
  RunControls* controls = nullptr;
  LevelDefinition* level = nullptr;
  // The run's own copy of the level's distance (in tenths of a mile when the player uses miles).
  int levelDistance = 0;

  // The scene's driving screen; a scene without one shows nothing of the run.
  RunHud& Hud();
};

}  // namespace vex
