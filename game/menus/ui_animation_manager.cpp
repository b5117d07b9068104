#include "game/menus/ui_animation_manager.hpp"

#include "engine/core/static_state.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

bool& GarageShownFlag() {
  static bool* shown = [] {
    auto* created = new bool(false);
    StaticState::RegisterReset([created] { *created = false; });
    return created;
  }();
  return *shown;
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool UIAnimationManager::GarageShown() {
  return GarageShownFlag();
}

void UIAnimationManager::OnModeSelectionOpen() {
  SoundManager::PlayButtonSound();
  Show(modeSelectPanel, true);
}

void UIAnimationManager::OnModeSelectionClose() {
  SoundManager::PlayButtonSound();
  Show(modeSelectPanel, false);
}

void UIAnimationManager::OnDayNightOpen() {
  SoundManager::PlayButtonSound();
  Show(dayNightSelectPanel, true);
}

void UIAnimationManager::OnDayNightClose() {
  SoundManager::PlayButtonSound();
  Show(dayNightSelectPanel, false);
}

// After a time of day the road direction is asked.
void UIAnimationManager::ModeSlotAnimation() {
  Show(selectWayPanel, true);
}

void UIAnimationManager::OnSelectWayClose() {
  SoundManager::PlayButtonSound();
  Show(selectWayPanel, false);
}

void UIAnimationManager::OnSettingPanelOpen() {
  SoundManager::PlayButtonSound();
  Show(settingPanel, true);
  OnTabButtonClick(0);
}

void UIAnimationManager::OnSettingPanelClose() {
  SoundManager::PlayButtonSound();
  Show(settingPanel, false);
}

void UIAnimationManager::OnTabButtonClick(int tab) {
  if (tab < 0 || tab >= kSettingsTabs) return;
  settingsTab_ = tab;
  for (int i = 0; i < kSettingsTabs; ++i) Show(settingTabs[i], i == tab);
}

void UIAnimationManager::Garage() {
  SoundManager::PlayButtonSound();
  Show(menu, false);
  Show(garage, true);
  GarageShownFlag() = true;
}

void UIAnimationManager::Menu() {
  SoundManager::PlayButtonSound();
  Show(garage, false);
  Show(menu, true);
  GarageShownFlag() = false;
}

void UIAnimationManager::OpenDailyRewards() {
  Show(dailyRewardsPanel, true);
}

void UIAnimationManager::CloseDailyRewards() {
  Show(dailyRewardsPanel, false);
}

}  // namespace vex
