/*
 * Loads the scene named on the button when its bound click handler runs, and ignores the click
 * while that name is empty.
 */
#include "game/garage/scene_load_button.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/scene/scene_manager.hpp"

namespace vex {

void SceneLoadButton::OnClick() {
  if (sceneName.empty()) return;
  SceneManager::LoadScene(sceneName);
}

void SceneLoadButton::RegisterHandlers() {
  HandlerRegistry::Register<SceneLoadButton>("SceneLoadButton", "OnClick",
                                             &SceneLoadButton::OnClick);
}

}  // namespace vex
