#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/data/menu/menu_panels.hpp"

namespace vex {

class ILevelPanel;
class IMenuSound;
class ISettingsView;
class MenuView;

// Stands between the home menu's screens and the player data: every choice on the home screen
// and the settings screen becomes a change of the level catalog or of the stored settings, and
// the current values are pushed back to the screens. The home view and the settings view sit on
// the connector's own object; the menu's panel animator, garage panel controller and garage car
// browser are found in the scene. A missing view, panel or garage part only skips what needs it.
class MenuManagerConnector : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kTargetFrameRate = 60;
  static constexpr float kRaceTimeScale = 1.2f;
  // The range the menu's density control shows as a fraction.
  static constexpr float kTrafficDensityMin = 0;
  static constexpr float kTrafficDensityMax = 30;
  // Traffic density a run outside the career starts with.
  static constexpr float kFreeModesTrafficDensity = 7;

  // The career level list of the menu (set in the scene; may be absent).
  Ref<ILevelPanel> levelPanel;
  // Reports a purchase to the analytics: currency, amount, item type and item (set in the
  // scene; may be empty).
  std::function<void(const std::string&, int, const std::string&, const std::string&)>
      currencySpent;
  static constexpr std::string_view kNitroItemType = "nitro";
  static constexpr std::string_view kFullNitroItem = "FullNitro";

  // Choices of the home screen.
  void SetCarrierMode();
  void SetEndlessMode();
  void SetTimedMode();
  void SetFreeWorldMode();
  void SetMorning();
  void SetEvening();
  void SetMidnight();
  void SetSingleLineRoad();
  void SetDualLineRoad();
  void UseMainRoadScene();  // E0
  void UseRoadSceneB();     // E1
  void UseRoadSceneA();     // E2 (the home screen offers it from two of its four road choices)
  void PlayButtonSound();
  // One gold for a full nitro tank in the next run; not enough gold opens the notice.
  void BuyFullNitro();

  // Answers to the views' requests.
  void RefreshHomeView();
  void RefreshSelection();
  void OnTimeOfDayChosen(int index);
  void RefreshBestResults();
  void OnLevelChosen(const std::string& environment, int timeOfDay, int laneLayout);
  void RefreshLevelTexts();
  void OnLevelListRequested();
  void OnLanguageChosen(int language);
  void OnUnitsChosen(int units);
  void RefreshAll();

  // The texts of the upgrade hint built by the last blocked-play action: title, the line with
  // the required rating, the upgrade label and the button label.
  const std::array<std::string, 4>& LastUpgradeHint() const { return lastUpgradeHint_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  MenuView* HomeView();
  ISettingsView* SettingsView();
  void InitializeSettingsView();
  void SubscribeHomeView(MenuView& view);
  void SubscribeLevelPanel(ILevelPanel& panel);
  void SubscribeSettingsView(ISettingsView& view);
  void HandOverToPanels();
  void BuildUpgradeHint(int requiredRating);

  Ref<MenuView> homeView_;
  Ref<ISettingsView> settingsView_;
  Ref<IMenuSound> menuSound_;
  Ref<IGaragePanelController> garagePanel_;
  ListenerId garageRefreshSubscription_;
  std::vector<void (MenuView::*)(ListenerId)> homeRemovals_;
  std::vector<ListenerId> homeSubscriptions_;
  std::vector<ListenerId> settingsSubscriptions_;
  ListenerId levelChosenSubscription_;
  std::array<std::string, 4> lastUpgradeHint_;
};

}  // namespace vex
