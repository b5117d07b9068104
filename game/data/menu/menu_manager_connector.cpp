/*
 * Fills the home menu's views from the player's progress and the level catalog, and subscribes
 * handlers that write the player's choices back. Awake prepares the catalog and picks the start
 * screen; Start then pushes the current values, subscribes to the views and the level panel, and
 * links the garage. After that, control arrives through those subscriptions, and most handlers
 * change the stored state before showing it again. The subscription ids are kept so that OnDestroy
 * can undo them, since the handlers capture this component.
 */
#include "game/data/menu/menu_manager_connector.hpp"

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/time/time.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/menu/extras_shop.hpp"
#include "game/data/menu/level_panel.hpp"
#include "game/data/menu/menu_panels.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/texts/english_texts.hpp"
#include "game/data/texts/level_description.hpp"
#include "game/menus/menu_view.hpp"

namespace vex {

namespace {

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}
LevelCatalog& Catalog() {
  return LevelCatalog::Instance();
}

// Turns a catalog enum value, counted from 1, into the index counted from 0 that the home view
// takes: an enumerator with value 1 becomes 0.
int Index(auto value) {
  return static_cast<int>(value) - 1;
}

}  // namespace

void MenuManagerConnector::Awake() {
  Application::SetTargetFrameRate(kTargetFrameRate);
  // The catalog is set up in Awake because Start already reads the current selection from it to
  // fill the home view.
  Catalog().InitializeCatalog();
  MenuView* view = HomeView();
  if (!SceneLoader::menuReturnFlag) {
    if (view) view->SetStartScreen(MenuScreen::Home);
  } else {
    if (view) view->SetStartScreen(MenuScreen::gghhh);
    // The request for the return panel is used up here, so it cannot decide the start screen of a
    // later visit to the menu unless LoadMenu sets it again.
    SceneLoader::menuReturnFlag = false;
  }
}

void MenuManagerConnector::Start() {
  Time::SetTimeScale(kRaceTimeScale);
  // A full tank lasts for one run at most: whenever the menu starts, a purchase left over from
  // before is dropped and BuyFullNitro has to set the flag again.
  Catalog().fullNitroNextRun = false;
  menuSound_ = FindObjectOfType<IMenuSound>();
  if (MenuView* view = HomeView()) {
    if (IHomePanelAnimator* animator = FindObjectOfType<IHomePanelAnimator>()) {
      animator->SetHomeView(*view);
    }
    // The view is filled before the handlers are attached, so nothing it raises during this first
    // fill can come back as a player's choice.
    RefreshHomeView();
    SubscribeHomeView(*view);
  }
  if (ILevelPanel* panel = levelPanel.Get()) SubscribeLevelPanel(*panel);
  if (ISettingsView* settings = SettingsView()) {
    // The same order matters more here: a toggle handler negates the stored value, so an event
    // raised during this first fill would flip a setting nobody touched.
    InitializeSettingsView();
    SubscribeSettingsView(*settings);
  }
  HandOverToPanels();
}

void MenuManagerConnector::HandOverToPanels() {
  IGaragePanelController* garage = FindObjectOfType<IGaragePanelController>();
  if (!garage) return;
  garagePanel_ = garage;
  // The subscription comes before the view is handed over, so a refresh the controller asks for
  // while taking the view is already answered.
  garageRefreshSubscription_ = garage->AddRefreshRequested([this] { RefreshAll(); });
  if (MenuView* view = HomeView()) garage->SetHomeView(*view);
}

void MenuManagerConnector::OnDestroy() {
  // The views may outlive this component on their object: leave no handler behind.
  if (MenuView* view = homeView_.Get()) {
    // Both vectors are filled in step by SubscribeHomeView: entry i of one is the remove method
    // for the id at entry i of the other. Each event of the view has its own remove method, so an
    // id alone would not be enough.
    for (std::size_t i = 0; i < homeSubscriptions_.size(); ++i) {
      (view->*homeRemovals_[i])(homeSubscriptions_[i]);
    }
  }
  if (ISettingsView* settings = settingsView_.Get()) {
    for (ListenerId id : settingsSubscriptions_) settings->RemoveHandler(id);
  }
  if (ILevelPanel* panel = levelPanel.Get()) panel->RemoveLevelChosen(levelChosenSubscription_);
  if (IGaragePanelController* garage = garagePanel_.Get()) {
    garage->RemoveRefreshRequested(garageRefreshSubscription_);
  }
}

MenuView* MenuManagerConnector::HomeView() {
  // The component is looked up on first use and then cached. While the reference is empty each
  // call searches again, so callers must still expect null.
  if (!homeView_) homeView_ = GetGameObject().GetComponent<MenuView>();
  return homeView_.Get();
}

ISettingsView* MenuManagerConnector::SettingsView() {
  if (!settingsView_) settingsView_ = GetGameObject().GetComponent<ISettingsView>();
  return settingsView_.Get();
}

void MenuManagerConnector::SubscribeHomeView(MenuView& view) {
  // Stores an id together with the method that undoes it. Every subscription to the home view has
  // to go through here, or OnDestroy will miss it.
  const auto keep = [this](ListenerId id, void (MenuView::*remove)(ListenerId)) {
    homeSubscriptions_.push_back(id);
    homeRemovals_.push_back(remove);
  };
  // Captures nothing from the connector: the load belongs to the scene loader, which outlives the
  // menu scene.
  keep(view.AddLoadRequested([](MenuView::ProgressCallback progress) {
    SceneLoader::GetOrCreate().LoadSelection(std::move(progress));
  }),
       &MenuView::RemoveLoadRequested);
  keep(view.AddTimeOfDayPicked([this](int index) { OnTimeOfDayChosen(index); }),
       &MenuView::RemoveTimeOfDayPicked);
  keep(view.AddSelectionRefreshRequested([this] { RefreshSelection(); }),
       &MenuView::RemoveSelectionRefreshRequested);
  keep(view.AddHighScoresRequested([this] { RefreshBestResults(); }),
       &MenuView::RemoveHighScoresRequested);
  // Without a level panel there is no list to rebuild, so the request is left unanswered.
  if (levelPanel) {
    keep(view.AddLevelInfoRequested([this] { OnLevelListRequested(); }),
         &MenuView::RemoveLevelInfoRequested);
  }
}

void MenuManagerConnector::SubscribeLevelPanel(ILevelPanel& panel) {
  // Subscribed before the fetch, so that a level chosen while the levels are being fetched still
  // reaches OnLevelChosen.
  levelChosenSubscription_ =
      panel.AddLevelChosen([this](const std::string& environment, int timeOfDay, int lanes) {
        OnLevelChosen(environment, timeOfDay, lanes);
      });
  panel.FetchLevels();
}

void MenuManagerConnector::InitializeSettingsView() {
  ISettingsView* settings = SettingsView();
  if (!settings) return;
  const PlayerProgress& p = Progress();
  // The values are matched by position alone. Several neighbours are plain flags, so swapping two
  // of them would compile and silently show one setting under another's control.
  settings->Initialize({p.GetMusicLevel(), p.GetSoundEffectLevel(), p.GetSensitivity(),
                        p.GetLanguage(), p.GetAutomaticGear(), p.GetAutomaticThrottle(),
                        p.GetControllerMode(), p.GetUnits(), p.GetShowBlood(), p.GetShowFPS(),
                        p.GetLeftSideTraffic(), p.GetMirrorsEnabled(), p.GetFloatingDashboard()});
}

void MenuManagerConnector::SubscribeSettingsView(ISettingsView& view) {
  auto& ids = settingsSubscriptions_;
  // The two volume handlers only pass the level on to the menu sound, and nothing is written to
  // the progress here. The reference is read when the event fires, so a missing sound just makes
  // the change do nothing.
  ids.push_back(view.AddMusicLevelChanged([this](float level) {
    if (IMenuSound* sound = menuSound_.Get()) sound->SetMusicLevel(level);
  }));
  ids.push_back(view.AddEffectsLevelChanged([this](float level) {
    if (IMenuSound* sound = menuSound_.Get()) sound->SetEffectsLevel(level);
  }));
  ids.push_back(view.AddSensitivityChanged(
      [](float sensitivity) { Progress().SetSensitivity(sensitivity); }));

  // Each toggle stores the opposite of the value as it reads now.
  using P = PlayerProgress;
  // Ties a toggle of the view to the getter and setter of the setting behind it. One loop
  // subscribes all the rows, so a further setting of this kind needs only another row.
  struct Toggle {
    SettingsToggle toggle;
    bool (P::*get)() const;
    void (P::*set)(bool);
  };
  static constexpr Toggle kToggles[] = {
      {SettingsToggle::AutomaticGear, &P::GetAutomaticGear, &P::SetAutomaticGear},
      {SettingsToggle::AutomaticThrottle, &P::GetAutomaticThrottle, &P::SetAutomaticThrottle},
      {SettingsToggle::ShowBlood, &P::GetShowBlood, &P::SetShowBlood},
      {SettingsToggle::ShowFPS, &P::GetShowFPS, &P::SetShowFPS},
      {SettingsToggle::LeftSideTraffic, &P::GetLeftSideTraffic, &P::SetLeftSideTraffic},
      {SettingsToggle::MirrorsEnabled, &P::GetMirrorsEnabled, &P::SetMirrorsEnabled},
      {SettingsToggle::FloatingDashboard, &P::GetFloatingDashboard, &P::SetFloatingDashboard},
  };
  for (const Toggle& t : kToggles) {
    ids.push_back(view.AddToggleClicked(t.toggle, [t] {
      PlayerProgress& p = Progress();
      (p.*t.set)(!(p.*t.get)());
    }));
  }
  ids.push_back(view.AddLanguageChosen([this](int language) { OnLanguageChosen(language); }));
  ids.push_back(view.AddControllerModeChosen([](int mode) {
    PlayerProgress& p = Progress();
    // Packs two settings into one number: the mode in the upper part and automatic throttle, as it
    // stands at this moment, in the lowest bit. Mode 1 is stored as 3 with automatic throttle and
    // as 2 without it.
    p.SetControllerMode(mode * 2 + (p.GetAutomaticThrottle() ? 1 : 0));
  }));
  ids.push_back(view.AddUnitsChosen([this](int units) { OnUnitsChosen(units); }));
}

void MenuManagerConnector::SetCarrierMode() {
  // The density is left alone here, because SceneLoader replaces it with the selected career
  // level's value just before loading.
  Catalog().SetCurrentMode(GameMode::CarrierMode);
}

void MenuManagerConnector::SetEndlessMode() {
  Catalog().SetCurrentMode(GameMode::EndlessMode);
  // The density is set again on entering each mode outside the career, since an earlier career
  // load may have left its level's value in the catalog.
  Catalog().SetTrafficDensity(kFreeModesTrafficDensity);
}

void MenuManagerConnector::SetTimedMode() {
  Catalog().SetCurrentMode(GameMode::TimedMode);
  Catalog().SetTrafficDensity(kFreeModesTrafficDensity);
}

void MenuManagerConnector::SetFreeWorldMode() {
  Catalog().SetCurrentMode(GameMode::FREEWorld);
  Catalog().SetTrafficDensity(kFreeModesTrafficDensity);
}

void MenuManagerConnector::SetMorning() {
  Catalog().SetCurrentTimeOfDay(TimeOfDay::Morning);
}
void MenuManagerConnector::SetEvening() {
  Catalog().SetCurrentTimeOfDay(TimeOfDay::Evening);
}
void MenuManagerConnector::SetMidnight() {
  Catalog().SetCurrentTimeOfDay(TimeOfDay::Midnight);
}
void MenuManagerConnector::SetSingleLineRoad() {
  Catalog().SetCurrentLaneLayout(LaneLayout::SingleLine);
}
void MenuManagerConnector::SetDualLineRoad() {
  Catalog().SetCurrentLaneLayout(LaneLayout::DualLine);
}
void MenuManagerConnector::UseMainRoadScene() {
  Catalog().SetCurrentEnvironment(EnvironmentNames::Name(0));
}
void MenuManagerConnector::UseRoadSceneB() {
  // The letters run against the indices: scene B is index 1 and scene A is index 2.
  Catalog().SetCurrentEnvironment(EnvironmentNames::Name(1));
}
void MenuManagerConnector::UseRoadSceneA() {
  Catalog().SetCurrentEnvironment(EnvironmentNames::Name(2));
}

void MenuManagerConnector::PlayButtonSound() {
  if (IMenuSound* sound = menuSound_.Get()) sound->PlayButtonSound();
}

void MenuManagerConnector::BuyFullNitro() {
  PlayerProgress& p = Progress();
  MenuView* view = HomeView();
  // Too little gold ends the purchase before anything is changed, so neither the flag nor the
  // balance is touched.
  if (p.GetGold() < 1) {
    if (view) view->OpenNotice(Texts::Get(DataTexts::kNotEnoughGoldNotice), 0, 1);
    return;
  }
  Catalog().fullNitroNextRun = true;
  p.SetGold(p.GetGold() - 1);
  // The callback may be unset, and calling an empty std::function throws.
  if (currencySpent) {
    currencySpent(Texts::Get(DataTexts::kCurrencyGold), 1, std::string(kNitroItemType),
                  std::string(kFullNitroItem));
  }
  if (view) {
    view->ShowGold(p.GetGold(), false, false, 1);
    view->SetOptionFlag(true);
  }
  PlayButtonSound();
}

void MenuManagerConnector::RefreshHomeView() {
  MenuView* view = HomeView();
  if (!view) return;
  const PlayerProgress& p = Progress();
  const LevelCatalog& catalog = Catalog();
  view->ShowRecords(ExtrasShop::StoredMarks());
  view->ShowExtraPrices(ExtrasShop::kPrices);
  // Everything goes over as an index from 0 except the last value, the density as a fraction of
  // its range: the density of 7 gives (7 - 0) / (30 - 0), about 0.23.
  view->ShowRaceSetup(
      p.GetSelectedCar(), Index(catalog.CurrentTimeOfDay()), Index(catalog.CurrentLaneLayout()),
      Index(catalog.CurrentMode()), catalog.EnvironmentIndex(catalog.CurrentEnvironment()),
      (catalog.TrafficDensity() - kTrafficDensityMin) / (kTrafficDensityMax - kTrafficDensityMin));
  view->ShowCash(p.GetCoins(), false, false, 1);
  view->ShowGold(p.GetGold(), false, false, 1);
}

void MenuManagerConnector::RefreshSelection() {
  MenuView* view = HomeView();
  if (!view) return;
  const LevelCatalog& catalog = Catalog();
  view->ShowSelection(Index(catalog.CurrentTimeOfDay()), Index(catalog.CurrentLaneLayout()),
                      Index(catalog.CurrentMode()),
                      catalog.EnvironmentIndex(catalog.CurrentEnvironment()), 1, nullptr);
}

void MenuManagerConnector::OnTimeOfDayChosen(int index) {
  // An index outside 0 to 2 leaves the time of day as it was; the refresh below then shows the
  // unchanged selection.
  if (index == 0) SetMorning();
  if (index == 1) SetEvening();
  if (index == 2) SetMidnight();
  RefreshSelection();
}

void MenuManagerConnector::RefreshBestResults() {
  MenuView* view = HomeView();
  if (!view) return;
  const PlayerProgress& p = Progress();
  switch (Catalog().CurrentMode()) {
    case GameMode::EndlessMode:
      view->ShowHighScores(p.GetBestEndlessSingleLine(), p.GetBestEndlessDualLine());
      break;
    case GameMode::TimedMode:
      view->ShowHighScores(p.GetBestTimedSingleLine(), p.GetBestTimedDualLine());
      break;
    default:
      // The remaining modes keep no best score, so both lane layouts get the marker value instead
      // of the numbers of the mode shown before.
      view->ShowHighScores(PlayerProgress::kNoBestScore, PlayerProgress::kNoBestScore);
      break;
  }
}

void MenuManagerConnector::OnLevelChosen(const std::string& environment, int timeOfDay,
                                         int laneLayout) {
  MenuView* view = HomeView();
  if (!view) return;
  // The panel counts time of day and lanes from 1 and the view from 0, so a level with 3 and 2 is
  // shown as 2 and 1. The texts are handed over as an action for the view to run, not shown at
  // once.
  view->ShowSelection(timeOfDay - 1, laneLayout - 1, Index(Catalog().CurrentMode()),
                      Catalog().EnvironmentIndex(environment), 1, [this] { RefreshLevelTexts(); });
  ILevelPanel* panel = levelPanel.Get();
  if (!panel) return;
  // Stays empty when the car meets the rating, so the view receives a blocked action only for a
  // level that needs an upgrade.
  MenuView::Action blocked;
  if (!panel->MeetsRating()) {
    const LevelDefinition* level = panel->CurrentLevel();
    const int required = level ? level->requiredRating : 0;
    // The rating is copied into the action, so the hint keeps the number of this level even if
    // another one is current when the action runs.
    blocked = [this, required] { BuildUpgradeHint(required); };
  }
  view->SetPendingAction(panel->IsPlayable(), std::move(blocked));
}

void MenuManagerConnector::BuildUpgradeHint(int requiredRating) {
  const EnglishTexts& english = EnglishTexts::GetOrCreate();
  // The order is fixed: readers of LastUpgradeHint pick title, line, label and button by position.
  lastUpgradeHint_ = {english.UpgradeHintTitle(), english.UpgradeHintLine(requiredRating),
                      english.Upgrade(), english.UpgradeHintButton()};
}

void MenuManagerConnector::RefreshLevelTexts() {
  MenuView* view = HomeView();
  ILevelPanel* panel = levelPanel.Get();
  if (!view || !panel) return;
  if (const LevelDefinition* level = panel->CurrentLevel()) {
    view->ShowLevelTexts(LevelDescription::Describe(*level));
  }
}

void MenuManagerConnector::OnLevelListRequested() {
  ILevelPanel* panel = levelPanel.Get();
  if (!panel) return;
  // Rebuilding comes first because it may move the stored career level past completed levels; a
  // level read before it could already be out of date when selected.
  panel->RebuildList();
  panel->SelectLevel(Progress().GetCareerLevel());
}

void MenuManagerConnector::OnLanguageChosen(int language) {
  // The language is stored before the levels are fetched and the list rebuilt, so that work
  // already runs under the new setting.
  Progress().SetLanguage(language);
  ILevelPanel* panel = levelPanel.Get();
  if (!panel) return;
  panel->FetchLevels();
  panel->RebuildList();
  RefreshLevelTexts();
  if (ISettingsView* settings = SettingsView()) {
    settings->RefreshControllerMode(Progress().GetControllerMode(),
                                    Progress().GetAutomaticThrottle());
  }
}

void MenuManagerConnector::OnUnitsChosen(int units) {
  Progress().SetUnits(units);
  // The level shown is described afresh, after the new units have been stored.
  if (levelPanel) RefreshLevelTexts();
}

void MenuManagerConnector::RefreshAll() {
  // Only values are pushed again here. The subscriptions are made once, in Start, so repeated
  // requests from the garage do not stack up handlers.
  RefreshHomeView();
  RefreshBestResults();
  InitializeSettingsView();
  if (IGarageCarBrowser* browser = FindObjectOfType<IGarageCarBrowser>()) {
    browser->ReloadSelectedCar();
  }
  if (MenuView* view = HomeView()) view->SetScreen(MenuScreen::Home);
}

void MenuManagerConnector::RegisterHandlers() {
  HandlerRegistry::Register<MenuManagerConnector>("MenuManagerConnector", "BuyFullNitro",
                                                  &MenuManagerConnector::BuyFullNitro);
}

}  // namespace vex
