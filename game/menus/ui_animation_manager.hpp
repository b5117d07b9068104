#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/menu/menu_panels.hpp"
#include "game/menus/panel_move_tween.hpp"

namespace vex {

class CarPaintShop;
class CarWorkShopInfo;
class CarWorkshopHandle;
class PanelsCloseAnim;
class VEXCamTouchControl;
class VEXCamTouchPostion;

// Moves the home menu between its panels: home, mode selection, time of day, road direction,
// settings with its tabs, and the garage and daily-reward entry points. Each change is a short
// routine of tweens that slides, fades and pops panels in, while an input blocker covers the
// panels below it so that nothing is tapped half-way. Routines are not called off by later
// calls; the blocker keeps the player from starting a second one.
//
// It is the menu's panel animator and the garage's panel controller for the menu connector:
// coming back from the garage asks the connector to show every screen's values again, since
// the garage may have spent or earned money and changed the player's car.
class UIAnimationManager : public Behaviour,
                           public IHomePanelAnimator,
                           public IGaragePanelController {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kSettingsTabs = 3;

  // Timings of the moves, in seconds of game time.
  static constexpr float kPanelDelay = 0.1f;   // before a panel's slots come in
  static constexpr float kSlotSeconds = 0.4f;  // one slot popping and fading in
  static constexpr float kSlotSpacing = 0.1f;  // between two slots
  static constexpr float kTabSlotSpacing = 0.05f;
  static constexpr float kPopFromScale = 1.2f;
  static constexpr float kCoverFadeSeconds = 0.5f;
  static constexpr float kSlideInDelay = 0.11f;
  static constexpr float kSettingsSlideSeconds = 0.4f;
  // Where the settings panel waits off the screen (anchored x).
  static constexpr float kSettingsAwayX = 2000;
  static constexpr float kRewardsShrinkSeconds = 0.2f;
  static constexpr float kQuickMove = 0.1f;
  static constexpr float kCarSlotSpacing = 0.05f;
  // Car slots animated on entering the garage: this many on each side of the current car.
  static constexpr int kCarSlotReach = 6;
  static constexpr int kRosterCars = 23;
  static constexpr int kGarageTabs = 4;  // upgrade, body colour, rim colour, customize
  static constexpr int kRimTab = 2;
  // The showroom's zoom while the rims are shown.
  static constexpr float kRimZoom = 30;
  // The car's rating against the home menu's recommended one, on the rating's display scale.
  static constexpr double kRatingDisplayFactor = 1.2;
  static constexpr Color kRatingWarningColor{1, 0, 0, 1};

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
  Ref<PanelsCloseAnim> dayNightModeClose;  // without it the panel goes at once
  Ref<GameObject> selectWayPanel;
  Ref<GameObject> settingPanel;
  Ref<PanelsCloseAnim> settingPanelClose;  // without it the panel slides back out
  Ref<GameObject> settingTabs[kSettingsTabs];
  Ref<Button> tabButtons[kSettingsTabs];
  Ref<Text> tabTitleTexts[kSettingsTabs];
  Color tabTitleTextOnColor{1, 1, 1, 1};
  Color tabTitleTextOffColor{0.6f, 0.6f, 0.6f, 1};
  Ref<GameObject> dailyRewardsPanel;
  Ref<GameObject> dailyRewardsPanelImage;
  std::vector<Ref<GameObject>> dailyRewardsSlots;
  Ref<GameObject> settingButton;
  Ref<GameObject> rewardButton;
  Ref<GameObject> nitroPanel;
  Ref<GameObject> nitroPlusIcon;
  Ref<GameObject> prIcon;
  Ref<GameObject> cashPlusIcon;
  Ref<GameObject> goldPlusIcon;

  // The garage's parts, set by the garage's scene builder; a part left unset stays where it is.
  Ref<GameObject> showHideUIButton;
  Ref<GameObject> backButton;
  Ref<GameObject> upgradeButtons;
  Ref<GameObject> carSlotHolder;
  Ref<GameObject> previous;
  Ref<GameObject> next;
  Ref<GameObject> carAndPr;
  Ref<GameObject> infoImage;
  Ref<GameObject> raceButtonGarage;
  std::vector<Ref<GameObject>> carSlotCanvas;       // one per roster car
  std::vector<Ref<GameObject>> upgradeButtonRects;  // one per upgrade button
  Ref<GameObject> upgradePanel;
  Ref<GameObject> upgradeSlot;
  Ref<GameObject> upgradeInfoImage;
  Ref<GameObject> bodyColorPanel;
  Ref<GameObject> bodyColorImage;
  Ref<GameObject> rimColorPanel;
  Ref<GameObject> rimColorImage;
  Ref<GameObject> customizePanel;
  Ref<GameObject> customizeHolder;
  Ref<GameObject> cameraRig;                           // the showroom camera's rig
  Ref<VEXCamTouchControl> cameraTouchMovementControl;  // the showroom's orbit
  Ref<VEXCamTouchPostion> cameraMovement;              // the showroom's zoom
  Ref<CarWorkshopHandle> garageBrowser;
  Ref<CarWorkShopInfo> garageNotificationManager;  // the purchase hints
  Ref<CarPaintShop> paintShop;
  // Asked of the garage as it opens: its browser's current car (0 unless set), and the car a
  // hand-off into the garage brought (-1 for none, which lets the upgrade buttons come in).
  std::function<int()> currentCar;
  std::function<int()> handOffCar;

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
  void OpenTab(int tab);
  void CloseTab();
  void OpenNitroShop();
  void CloseNitroShop();
  void OpenDailyRewards();
  void CloseDailyRewards();
  // The settings and reward buttons follow the screen, unless the garage came first.
  void SettingAndRewards(bool isMenu);
  void FromGarage(bool isTrue) { fromGarage_ = isTrue; }
  int SettingsTab() const { return settingsTab_; }
  int GarageTab() const { return garageTab_; }
  bool IsNitroShopOpen() const { return nitroShopOpen_; }
  bool AreDailyRewardsOpen() const { return dailyRewardsOpen_; }
  // The blocker is up: a panel is still changing.
  bool IsInputBlocked() const;

  // IHomePanelAnimator and IGaragePanelController.
  void SetHomeView(MenuView& view) override { homeView_ = &view; }
  ListenerId AddRefreshRequested(std::function<void()> handler) override;
  void RemoveRefreshRequested(ListenerId id) override;
  MenuView* HomeView() const { return homeView_; }

 protected:
  void Start() override;

 private:
  Routine OpenModeSelection();
  Routine ModeSlots();
  Routine OpenDayNight();
  Routine OpenSettings();
  Routine CloseSettings();
  Routine EnterGarage();
  Routine LeaveGarage();
  Routine OpenGarageTab(int tab);
  Routine CloseGarageTab(int tab);
  void ShowCover();
  Ref<GameObject>* TabPanel(int tab);
  void SetRewardIcons(bool shown);
  Routine OpenRewards();
  Routine CloseRewards();
  void Block(bool blocked);
  void ShowBanner(const char* placement);
  void RefreshHints();
  void WriteLastRacedCar();
  void ColourRatingWarning();
  void SetOrbit(bool active);

  int settingsTab_ = 0;
  int garageTab_ = 0;
  bool fromGarage_ = false;
  bool dailyRewardsOpen_ = false;
  bool nitroShopOpen_ = false;
  Vector3 modePanelPosition_;
  PanelMoveTween modePanelMove_;
  MenuView* homeView_ = nullptr;
  Event<> refreshRequested_;
};

}  // namespace vex
