#include "app/scenes/scene_catalog.hpp"

#include <array>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"

namespace vex {
namespace {

struct SceneEntry {
  int buildIndex;
  const char* textKey;
  const char* name;
};

constexpr std::array kScenes{
    SceneEntry{scene_index::kLaunch, "scene.launch", "Launch"},
    SceneEntry{scene_index::kMenu, "scene.menu", "Menu"},
    SceneEntry{2, "scene.e0", "E0"},
    SceneEntry{3, "scene.e0.night", "E0 Night"},
    SceneEntry{4, "scene.e1", "E1"},
    SceneEntry{5, "scene.e1.night", "E1 Night"},
    SceneEntry{6, "scene.e2", "E2"},
    SceneEntry{7, "scene.e2.night", "E2 Night"},
    SceneEntry{scene_index::kDisplay, "scene.display", "Display"},
};

// Until the subsystems bring their own scene content, every scene is an empty one with a camera.
void BuildPlaceholder(Scene& /*scene*/) {
  GameObject::Create("Main Camera");
}

}  // namespace

void RegisterScenes() {
  for (const SceneEntry& entry : kScenes) {
    Texts::Set(entry.textKey, entry.name);
    SceneManager::Register(entry.buildIndex, Texts::Get(entry.textKey), BuildPlaceholder);
  }
}

bool IsRaceScene(int buildIndex) {
  return buildIndex >= scene_index::kFirstDriving && buildIndex != scene_index::kDisplay;
}

}  // namespace vex
