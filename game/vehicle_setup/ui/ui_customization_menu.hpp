#pragma once

#include <array>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class Button;
class GameObject;

// The customization menu: one panel open at a time, and a button per panel that takes taps only
// while the player vehicle's customizer has the manager that panel works.
class TORV_UI_CustomizationMenu : public TORV_UIComponent {
 public:
  void OpenPanel(GameObject* panel);
  void CloseAllPanels();

  Ref<GameObject> paintPanel;
  Ref<GameObject> wheelPanel;
  Ref<GameObject> customizationDataPanel;
  Ref<GameObject> upgradePanel;
  Ref<GameObject> spoilerPanel;
  Ref<GameObject> sirenPanel;
  Ref<GameObject> decalPanel;
  Ref<GameObject> neonPanel;
  Ref<Button> paintButton;
  Ref<Button> wheelButton;
  Ref<Button> customizationDataButton;
  Ref<Button> upgradeButton;
  Ref<Button> spoilerButton;
  Ref<Button> sirenButton;
  Ref<Button> decalButton;
  Ref<Button> neonButton;

 protected:
  void Update() override;

 private:
  std::array<Ref<GameObject>*, 8> Panels();
  std::array<Ref<Button>*, 8> Buttons();
};

}  // namespace vex
