/*
 * Switches between customization panels and keeps their buttons matched to what the current
 * vehicle offers. Each update disables the buttons and then enables those whose manager exists, so
 * a change of vehicle shows at the next update without an event. Buttons and managers are paired
 * by position alone, so Buttons() and the array in Update must keep the same order.
 */
#include "game/vehicle_setup/ui/ui_customization_menu.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {

// Returns pointers to the member references, so callers see their present targets; the pointers
// are valid only as long as the menu.
std::array<Ref<GameObject>*, 8> TORV_UI_CustomizationMenu::Panels() {
  return {&paintPanel,   &wheelPanel,   &customizationDataPanel,
          &upgradePanel, &spoilerPanel, &sirenPanel,
          &decalPanel,   &neonPanel};
}

std::array<Ref<Button>*, 8> TORV_UI_CustomizationMenu::Buttons() {
  return {&paintButton,   &wheelButton,   &customizationDataButton,
          &upgradeButton, &spoilerButton, &sirenButton,
          &decalButton,   &neonButton};
}

void TORV_UI_CustomizationMenu::CloseAllPanels() {
  for (Ref<GameObject>* panel : Panels()) {
    if (GameObject* found = panel->Get()) found->SetActive(false);
  }
}

void TORV_UI_CustomizationMenu::OpenPanel(GameObject* panel) {
  // Closing comes first, so the requested panel ends up active even if it was already open, and a
  // null panel simply closes them all.
  CloseAllPanels();
  if (panel) panel->SetActive(true);
}

void TORV_UI_CustomizationMenu::Update() {
  const auto buttons = Buttons();
  for (Ref<Button>* button : buttons) {
    // Done before the early return below, so that buttons stay disabled when there is no
    // customizer.
    if (Button* found = button->Get()) found->SetInteractable(false);
  }
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  TORV_Customizer* customizer =
      manager ? TORV_Customizer::Of(manager->currentVehicle.Get()) : nullptr;
  if (!customizer) return;
  const bool managers[] = {customizer->GetPaintManager() != nullptr,
                           customizer->GetWheelManager() != nullptr,
                           customizer->GetCustomizationDataManager() != nullptr,
                           customizer->GetUpgradeManager() != nullptr,
                           customizer->GetSpoilerManager() != nullptr,
                           customizer->GetSirenManager() != nullptr,
                           customizer->GetDecalManager() != nullptr,
                           customizer->GetNeonManager() != nullptr};
  // For example, index 4 pairs spoilerButton with the spoiler manager's check.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (Button* found = buttons[i]->Get()) found->SetInteractable(managers[i]);
  }
}

}  // namespace vex
