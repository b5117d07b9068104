/*
 * Drives one upgrade class of the current customizer's vehicle. The button's class picks a table
 * row holding the upgrade call and the level getter; a click runs the first and then shows the
 * second, while enabling or RefreshText only shows the level. The upgrade manager is looked up
 * anew each time, so the button follows a change of customizer.
 */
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

using Class = TORV_UI_UpgradeButton::UpgradeClass;

// What each upgrade class raises and reads, in the order of UpgradeClass.
struct ClassRow {
  void (TORV_UpgradeManager::*upgrade)();
  int (TORV_UpgradeManager::*level)();
};
// The enumerator is the index, so the rows and UpgradeClass must change together: NOS is 4 and
// picks the nitro row.
constexpr ClassRow kClasses[] = {
    {&TORV_UpgradeManager::UpgradeEngine, &TORV_UpgradeManager::EngineLevel},
    {&TORV_UpgradeManager::UpgradeHandling, &TORV_UpgradeManager::HandlingLevel},
    {&TORV_UpgradeManager::UpgradeBrake, &TORV_UpgradeManager::BrakeLevel},
    {&TORV_UpgradeManager::UpgradeSpeed, &TORV_UpgradeManager::SpeedLevel},
    {&TORV_UpgradeManager::UpgradeNitro, &TORV_UpgradeManager::NitroLevel},
};

// Expects a valid enumerator, as the index is not checked.
const ClassRow& RowOf(Class upgradeClass) {
  return kClasses[static_cast<std::size_t>(upgradeClass)];
}

// Null without a current customizer or when it has no upgrade manager; callers then do nothing.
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
  // The handler is reached by name, so a disabled button has to turn the call away itself.
  if (!IsEnabled()) return;
  TORV_UpgradeManager* upgrades = CurrentUpgrades();
  if (!upgrades) return;
  (upgrades->*RowOf(upgradeClass).upgrade)();
  // The level is read back from the manager after the upgrade instead of being counted here, so
  // the text shows what the manager holds.
  ShowLevel(*upgrades);
}

void TORV_UI_UpgradeButton::RefreshText() {
  if (TORV_UpgradeManager* upgrades = CurrentUpgrades()) ShowLevel(*upgrades);
}

void TORV_UI_UpgradeButton::ShowLevel(TORV_UpgradeManager& upgrades) {
  Text* text = levelText.Get();
  if (!text) return;
  // The level format must be registered before Texts::Get looks it up.
  RegisterCustomizationTexts();
  const int level = (upgrades.*RowOf(upgradeClass).level)();
  text->SetText(fmt::format(fmt::runtime(Texts::Get(CustomizationTexts::kLevelFormat)), level));
}

}  // namespace vex
