#include "game/garage/scene_load_button.hpp"

#include "engine/scene/scene_manager.hpp"

namespace vex {

void SceneLoadButton::OnClick() {
  if (sceneName.empty()) return;
  SceneManager::LoadScene(sceneName);
}

}  // namespace vex
