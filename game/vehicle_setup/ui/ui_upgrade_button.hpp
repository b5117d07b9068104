#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class TORV_UpgradeManager;

// Raises one upgrade of the current player vehicle by a level and shows the level.
class TORV_UI_UpgradeButton : public TORV_UIComponent {
 public:
  enum class UpgradeClass { Engine, Handling, Brake, Speed, NOS };

  // Binds OnClick by name, for the scenes' buttons.
  static void RegisterHandlers();

  void OnClick();
  // Shows the current level without upgrading.
  void RefreshText();

  UpgradeClass upgradeClass = UpgradeClass::Engine;
  Ref<Text> levelText;

 protected:
  void OnEnable() override;

 private:
  void ShowLevel(TORV_UpgradeManager& upgrades);
};

}  // namespace vex
