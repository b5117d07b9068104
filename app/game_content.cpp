#include "app/game_content.hpp"

#include "app/scenes/scene_catalog.hpp"
#include "game/content/game_parts.hpp"

namespace vex {

void RegisterGameContent() {
  RegisterGameParts();
  // The scenes take their names from the texts above.
  RegisterScenes();
}

}  // namespace vex
