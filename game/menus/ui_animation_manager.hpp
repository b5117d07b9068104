#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/vector3.hpp"
#include "game/menus/panel_move_tween.hpp"

namespace vex {

// Moves the home menu between its panels: home, mode selection, time of day, road direction,
// settings with its tabs, and the garage and daily-reward entry points. Each change is a short
// routine of tweens that slides, fades and pops panels in, while an input blocker covers the
// panels below it so that nothing is tapped half-way. Routines are not called off by later
// calls; the blocker keeps the player from starting a second one.
class UIAnimationManager : public Behaviour {
 public:
  static constexpr int kSettingsTabs = 3;

  // Timings of the moves, in seconds of game time.
  static constexpr float kSettle = 0.1f;       // before a panel's slots come in
  static constexpr float kSlotSeconds = 0.4f;  // one slot popping and fading in
  static constexpr float kSlotSpacing = 0.1f;  // between two slots
  static constexpr float kTabSlotSpacing = 0.05f;
  static constexpr float kPopFromScale = 1.2f;
  static constexpr float kCoverFadeSeconds = 0.5f;
  static constexpr float kSettingsDelay = 0.11f;
  static constexpr float kSettingsSlideSeconds = 0.4f;
  static constexpr float kSettingsCloseSeconds = 0.45f;
  // Where the settings panel waits off the screen (anchored x).
  static constexpr float kSettingsAwayX = 2000;
  static constexpr float kRewardsShrinkSeconds = 0.2f;

  // True while the garage screen is shown.
  static bool GarageShown();

  // Set in the scene.
  Ref<GameObject> emptyPanel;  // the input blocker
  Ref<GameObject> fadeImage;   // a full-screen cover that fades away as a screen changes
  Ref<GameObject> menu;
  Ref<GameObject> garage;
  Ref<GameObject> modeSelectPanel;
  std::vector<Ref<GameObject>> modeSlots;
  Ref<GameObject> dayNightSelectPanel;
  Ref<GameObject> selectWayPanel;
  Ref<GameObject> settingPanel;
  Ref<GameObject> settingTabs[kSettingsTabs];
  Ref<GameObject> dailyRewardsPanel;
  Ref<GameObject> dailyRewardsPanelImage;
  std::vector<Ref<GameObject>> dailyRewardsSlots;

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
  // The blocker is up: a panel is still changing.
  bool IsInputBlocked() const;

 protected:
  void Start() override;

 private:
  Routine OpenModeSelection();
  Routine ModeSlots();
  Routine OpenDayNight();
  Routine OpenSettings();
  Routine CloseSettings();
  Routine ChangeScreen(bool toGarage);
  Routine OpenRewards();
  Routine CloseRewards();
  void Block(bool blocked);
  void ShowBanner(const char* placement);

  int settingsTab_ = 0;
  Vector3 modePanelPosition_;
  PanelMoveTween modePanelMove_;
};

}  // namespace vex
