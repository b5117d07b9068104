#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// Moves the home menu between its panels: home, mode selection, time of day, road direction,
// settings with its tabs, and the garage and daily-reward entry points. An input blocker covers
// the screen while a panel changes.
class UIAnimationManager : public Behaviour {
 public:
  static constexpr int kSettingsTabs = 3;

  // True while the garage screen is shown.
  static bool GarageShown();

  // Set in the scene.
  Ref<GameObject> menu;
  Ref<GameObject> garage;
  Ref<GameObject> modeSelectPanel;
  Ref<GameObject> dayNightSelectPanel;
  Ref<GameObject> selectWayPanel;
  Ref<GameObject> settingPanel;
  Ref<GameObject> settingTabs[kSettingsTabs];
  Ref<GameObject> dailyRewardsPanel;

  void OnModeSelectionOpen();
  void OnModeSelectionClose();
  void OnDayNightOpen();
  void OnDayNightClose();
  void ModeSlotAnimation();
  void OnSelectWayClose();
  void OnSettingPanelOpen();
  void OnSettingPanelClose();
  void OnTabButtonClick(int tab);
  void Garage();
  void Menu();
  void OpenDailyRewards();
  void CloseDailyRewards();
  int SettingsTab() const { return settingsTab_; }

 private:
  int settingsTab_ = 0;
};

}  // namespace vex
