#include "app/game_content.hpp"

#include "app/scenes/scene_catalog.hpp"
#include "engine/ui/ui_members.hpp"
#include "game/data/data_texts.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/race/car/car_prefabs.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {

void RegisterGameContent() {
  RegisterDataTexts();
  RegisterRaceTexts();
  PhysicsLayers::Register();
  RegisterCarTexts();
  RegisterGarageBrowserTexts();  // the run's end screen stores the garage hand-off
  RegisterUiMembers();
  CarPrefabs::RegisterAll();
  // The scenes take their names from the texts above.
  RegisterScenes();
}

}  // namespace vex
