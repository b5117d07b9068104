#include "game/vehicle_setup/ui/ui_upgrade_button.hpp"

#include <fmt/format.h>

#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/customization/upgrade_manager.hpp"
#include "game/vehicle_setup/ui/customization_target.hpp"

namespace vex {
namespace {

TORV_UpgradeManager* CurrentUpgrades() {
  TORV_Customizer* customizer = TORV_CurrentCustomizer();
  return customizer ? customizer->GetUpgradeManager() : nullptr;
}

}  // namespace

void TORV_UI_UpgradeButton::RegisterHandlers() {
  HandlerRegistry::Register<TORV_UI_UpgradeButton>("TORV_UI_UpgradeButton", "OnClick",
                                                   &TORV_UI_UpgradeButton::OnClick);
}

void TORV_UI_UpgradeButton::OnEnable() {
  RefreshText();
}

void TORV_UI_UpgradeButton::OnClick() {
  if (!IsEnabled()) return;
  TORV_UpgradeManager* upgrades = CurrentUpgrades();
  if (!upgrades) return;
  switch (upgradeClass) {
    case UpgradeClass::Engine:
      upgrades->UpgradeEngine();
      break;
    case UpgradeClass::Handling:
      upgrades->UpgradeHandling();
      break;
    case UpgradeClass::Brake:
      upgrades->UpgradeBrake();
      break;
    case UpgradeClass::Speed:
      upgrades->UpgradeSpeed();
      break;
    case UpgradeClass::NOS:
      upgrades->UpgradeNitro();
      break;
  }
  ShowLevel(*upgrades);
}

void TORV_UI_UpgradeButton::RefreshText() {
  if (TORV_UpgradeManager* upgrades = CurrentUpgrades()) ShowLevel(*upgrades);
}

void TORV_UI_UpgradeButton::ShowLevel(TORV_UpgradeManager& upgrades) {
  Text* text = levelText.Get();
  if (!text) return;
  int level = 0;
  switch (upgradeClass) {
    case UpgradeClass::Engine:
      level = upgrades.EngineLevel();
      break;
    case UpgradeClass::Handling:
      level = upgrades.HandlingLevel();
      break;
    case UpgradeClass::Brake:
      level = upgrades.BrakeLevel();
      break;
    case UpgradeClass::Speed:
      level = upgrades.SpeedLevel();
      break;
    case UpgradeClass::NOS:
      level = upgrades.NitroLevel();
      break;
  }
  text->SetText(fmt::format(fmt::runtime(Texts::Get(CustomizationTexts::kLevelFormat)), level));
}

}  // namespace vex
