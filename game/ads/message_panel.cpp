/*
 * Shows and hides a scene's message panel; Close is registered by name so that the panel's button
 * can reach it.
 */
#include "game/ads/message_panel.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/ui/text.hpp"

namespace vex {

void MessagePanel::Show(std::string text) {
  GameObject& panel = GetGameObject();
  panel.SetActive(true);
  // A panel without children still opens, only with no text to set.
  if (panel.ChildCount() == 0) return;
  if (Text* label = panel.GetChild(0)->GetComponentInChildren<Text>()) {
    label->SetText(std::move(text));
  }
}

void MessagePanel::Close() {
  GetGameObject().SetActive(false);
}

void MessagePanel::RegisterHandlers() {
  HandlerRegistry::Register<MessagePanel>("MessagePanel", "Close", &MessagePanel::Close);
}

}  // namespace vex
