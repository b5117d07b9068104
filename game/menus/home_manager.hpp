#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/text.hpp"
#include "game/data/menu/menu_manager_connector.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/home_unlock_looks.hpp"
#include "game/menus/loading_screen_manager.hpp"
#include "game/menus/menu_view.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/ui_level_datainfo.hpp"
#include "game/menus/upgrade_hint.hpp"

namespace vex {

// The home menu: the player picks a mode, a time of day, a road and (in the career) a level,
// and starts the run from here. It shows which modes and times of day are open, the balances
// and the notices, and hands every choice to the menu connector, which owns the selection.
class HomeManager : public SceneSingleton<HomeManager>, public MenuView {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  // The screens' animations and the delay before the menu builds itself.
  static constexpr float kAnimationSeconds = 0.18f;
  static constexpr float kBuildDelaySeconds = 0.1f;
  // Closing the rate-us pop-up: the card shrinks in this time, the pop-up closes after the other.
  static constexpr float kRateUsShrinkSeconds = 0.3f;
  static constexpr float kRateUsCloseAfterSeconds = 0.2f;
  static constexpr int kAllClearedFrom = 99;
  static constexpr int kCareerLevels = 100;
  static constexpr int kEndlessUnlockAt = 5;
  static constexpr int kTimedUnlockAt = 10;
  static constexpr int kCoinTicks = 10;
  // The value the return target holds when the menu must open at the mode selection.
  static constexpr int kReturnToModeSelect = 2;

  // The live home menu, or nullptr.
  static HomeManager* Instance();
  // Zero-based index of the current career level; the unlock thresholds compare with it.
  static int CurrentLevelIndex();
  static void SetCurrentLevelIndex(int index);
  // A time of day was picked since the last mode choice.
  static bool TimeOfDayChosen();
  static const std::string& SelectedLevelLabel();

  // Where the unlock animation drops the padlock and the plate, and its times.
  static constexpr Vector2 kPadlockDropTo{-197, -600};
  static constexpr Vector2 kPlateDropTo{257, -600};
  static constexpr float kUnlockDelaySeconds = 1.f;
  static constexpr float kDropSeconds = 1.f;
  static constexpr float kBackdropAtSeconds = 0.5f;
  static constexpr float kBackdropSeconds = 0.5f;
  static constexpr float kPlateAtSeconds = 0.5f;
  static constexpr float kGlowForSeconds = 1.5f;
  static constexpr float kBadgeAfterSeconds = 5.f;
  // The bottom buttons' height without and with a banner under them, and their move's time.
  static constexpr float kHomeButtonY = 80, kHomeButtonBannerY = 180;
  static constexpr float kLiftSeconds = 0.4f;
  // How faint a level of the level selection is that the career has not reached.
  static constexpr float kLockedLevelAlpha = 0.3f;

  // Set in the scene. Mode buttons: 0 endless, 1 timed; each unlocks from its level index.
  std::vector<LockableChoice> modeButtons;
  std::vector<int> modeUnlockedLevel;
  Color lockedBorderColor = Color::Gray();
  Color unlockedBorderColor = Color::White();
  Color endlessBorderColor = Color::White();
  Color unlockedTitleColor = Color::White();
  // The endless button's own decoration, lit once it is open.
  std::array<Ref<Image>, 2> endlessImage;
  // Glows: 0 the endless button's, 1 the timed button's and the endless unlock's, 2 the timed
  // unlock's.
  std::array<Ref<GameObject>, 3> glowPartical;
  // Time-of-day buttons: 0 evening, 1 midnight (the morning is always open).
  std::vector<LockableChoice> dayNightModeButtons;
  std::vector<int> dayNightModeUnlockedLevel;
  Color dayNightLockedBorderColor = Color::Gray();
  Color dayNightUnlockedBorderColor = Color::White();
  Color dayNightTitleLockedColor = Color::Gray();
  Color dayNightTitleUnlockedColor = Color::White();
  std::array<Ref<GameObject>, 3> selectTickImage;
  Ref<GameObject> modeSelectPanel;
  Ref<GameObject> levelSelectPanel;
  // One button per career level on the level selection; those up to the current level open.
  std::vector<Ref<Button>> levelButtons;
  Ref<GameObject> loadingPanel;
  Ref<Text> loadingText;
  Ref<Image> loadingFillImage;
  Ref<Text> levelPercent;
  Ref<GameObject> progressObject;
  Ref<Image> progressFillImage;  // lit by the share of the career levels completed
  Ref<GameObject> allClearedObject;
  Ref<GameObject> infiniteHighScore;
  Ref<Text> infiniteDistanceText;
  Ref<Text> infinitePointsText;
  Ref<GameObject> timeTrialHighScore;
  Ref<Text> timeTrialDistanceText;
  Ref<Text> timeTrialPointsText;
  Ref<GameObject> rateUsPopup;
  Ref<GameObject> rateUsEntry;
  Ref<GameObject> rateUsCard;
  Ref<Button> crossPromoButton;
  Ref<Button> moreGame;
  // The home screen's bottom buttons, which make room for a banner.
  Ref<RectTransform> homebutton;
  // The developer's field of a level number.
  Ref<InputField> levelCheatField;
  Ref<Text> cashText;
  Ref<Text> gemText;
  // The rating the menu recommends for its runs, and the image that turns red when the
  // player's car falls short of it as the mode selection opens.
  int recommendedRating = 0;
  Ref<Image> warningImage;
  Color warningNormalColor = Color::White();
  std::unique_ptr<PanelFade> noticePanel;
  std::unique_ptr<PanelFade> noticeBackdrop;
  Ref<Text> noticeText;
  Ref<SoundEffectsPlayer> soundHost;
  Ref<UILevelDatainfo> levelDataInfo;
  Ref<MenuManagerConnector> menuManagerConnector;
  Ref<LoadingScreenManager> loadingScreen;
  UpgradeHint upgradeHint;

  // Button handlers (bound by name in the scene).
  void SelectMode(int index);
  void SelectDayNight(int index);
  void DirectionType(int index);
  void SelectLevel(int index);
  void SelectUnlockedLevel();
  void CloseLevelSelect();
  // Opens the career's level selection over the mode selection.
  void OpenLevelSelect();
  // Developer shortcuts: a driving scene at once, or the level typed in the cheat field.
  void LoadMainRoad();
  void LoadMainRoadNight();
  void LoadWinterNight();
  void CheatLevel();
  void RateusPopupOpen();
  void RateusPopupclose();
  void ShowBanner();
  void HideBanner();
  // Cross-promotion: the button's pop-up, the one offer of a menu visit, the more-games link.
  void OpenCrossPromoPopUp();
  void crosspromeopenbtn();
  void MoreGamelink();
  void InGarage(bool fromGarage) { cameFromGarage_ = fromGarage; }
  // Screen transitions reported to the ad hub.
  void ReportTransition(const std::string& transition);
  void AD_Mode2();

  // Other callers.
  void RefreshModeButtons();
  void RefreshTimeOfDayButtons();
  // The upgrade hint of the garage browser's hint car.
  void RefreshUpgradeHint() override;
  void Touch() {}
  // Once the player has rated the game, the rate-us pop-up and its entry stay hidden.
  void HideRateUsOnceRated();
  bool IsBuilt() const { return built_; }
  // The menu takes input: built, not covered by the loading panel, no load requested.
  bool IsInteractive() const;

  // MenuView.
  MenuScreen GetScreen() const override { return screen_; }
  ListenerId AddLoadRequested(std::function<void(ProgressCallback)> handler) override;
  void RemoveLoadRequested(ListenerId id) override;
  ListenerId AddGarageEntered(Action handler) override;
  void RemoveGarageEntered(ListenerId id) override;
  ListenerId AddConfirmRequested(std::function<void(Action)> handler) override;
  void RemoveConfirmRequested(ListenerId id) override;
  ListenerId AddPanelOpened(Action handler) override;
  void RemovePanelOpened(ListenerId id) override;
  ListenerId AddScreenClosed(Action handler) override;
  void RemoveScreenClosed(ListenerId id) override;
  ListenerId AddTimeOfDayPicked(std::function<void(int)> handler) override;
  void RemoveTimeOfDayPicked(ListenerId id) override;
  ListenerId AddLevelInfoRequested(Action handler) override;
  void RemoveLevelInfoRequested(ListenerId id) override;
  ListenerId AddSelectionRefreshRequested(Action handler) override;
  void RemoveSelectionRefreshRequested(ListenerId id) override;
  ListenerId AddHighScoresRequested(Action handler) override;
  void RemoveHighScoresRequested(ListenerId id) override;
  ListenerId AddExtrasRequested(Action handler) override;
  void RemoveExtrasRequested(ListenerId id) override;
  ListenerId AddOptionAChanged(std::function<void(bool)> handler) override;
  void RemoveOptionAChanged(ListenerId id) override;
  ListenerId AddOptionBChanged(std::function<void(bool)> handler) override;
  void RemoveOptionBChanged(ListenerId id) override;
  void SetOptionFlag(bool flag) override { optionFlag_ = flag; }
  void SetCarOwned(const std::string& car, bool owned, Action then) override;
  void SetPendingAction(bool flag, Action action) override;
  void ShowRaceSetup(const std::string&, int, int, int, int, float) override {}
  void ShowSelection(int, int, int, int, int, Action) override {}
  void ShowLevelTexts(const std::array<std::string, 5>&) override {}
  void ShowPlayerStats(const std::array<int, 7>&, bool) override {}
  void ShowRecords(const std::array<int, 8>&) override {}
  void ShowExtraPrices(const std::array<int, 8>&) override {}
  bool IsCarOwned() const override { return false; }
  void ShowCash(int amount, bool log, bool count, float duration) override;
  void ShowGold(int amount, bool flag, bool count, float duration) override;
  void ShowBadge(int) override {}
  void ShowHighScores(int, int) override {}
  void OpenNotice(const std::string& text, int first, int second) override;
  void EnterGarage() override;
  void SetStartScreen(MenuScreen screen) override { startScreen_ = screen; }
  void SetScreen(MenuScreen screen) override { screen_ = screen; }
  void ShowPanelIndex(int) override {}
  void RequestRaceLoad() override;
  void CloseNotice() override;
  void ShowCarIndex(int, int) override {}

  // The pending action last handed over by the connector (run by nobody; cleared on leaving).
  bool HasPendingAction() const { return static_cast<bool>(pendingAction_); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class HomeUnlockLooks;

  Routine BuildMenu();
  Routine CloseRateUs();
  Routine CountCoins(float amount);
  void RefreshCrossPromoButton();
  void RefreshLevelButtons();
  void LiftHomeButtons(float y);
  static void LoadSceneAtOnce(std::string_view nameKey);
  void CloseCurrentScreen();
  void PickRandomRoad();
  int CompletedCareerLevels() const;
  SoundEffectsPlayer* Sounds() const;

  Event<ProgressCallback> loadRequested_;
  Event<> garageEntered_;
  Event<Action> confirmRequested_;
  Event<> panelOpened_;
  Event<> screenClosed_;
  Event<int> timeOfDayPicked_;
  Event<> levelInfoRequested_;
  Event<> selectionRefreshRequested_;
  Event<> highScoresRequested_;
  Event<> extrasRequested_;
  Event<bool> optionAChanged_;
  Event<bool> optionBChanged_;

  MenuScreen screen_ = MenuScreen::Home;
  MenuScreen savedScreen_ = MenuScreen::Home;
  MenuScreen startScreen_ = MenuScreen::Home;
  Action pendingAction_;
  bool optionFlag_ = false;
  bool carOwned_ = false;
  bool bannerRequested_ = false;
  bool cameFromGarage_ = false;
  bool built_ = false;
  bool loadRequestedOnce_ = false;
  bool offerPending_ = true;
  // Where the bottom buttons are heading (NaN: nowhere yet).
  float homeHeading_ = std::numeric_limits<float>::quiet_NaN();
  HomeUnlockLooks unlockLooks_{*this};
};

}  // namespace vex
