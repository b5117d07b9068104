/*
 * Stands in for the menu, settings, level, sound and garage views, so that the code behind them
 * can be tested without a real interface. Calls into a fake are counted or stored in public
 * fields, and calls out of it are made by raising its public events. Handlers are held by those
 * events under the id returned when they were added. Most fakes run no logic of their own, so a
 * test sets the state they should answer with.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "game/data/menu/level_panel.hpp"
#include "game/data/menu/menu_panels.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/menus/menu_view.hpp"

namespace vex::testing {

// A home view that records what it is told and raises its events on demand.
class FakeMenuView : public Behaviour, public MenuView {
 public:
  // Deliberately empty, like the other empty overrides below: the interface demands them, but
  // nothing is recorded, so a test cannot observe these calls.
  void RefreshUpgradeHint() override {}
  MenuScreen GetScreen() const override { return screen; }

  // The id comes from the event that stores the handler and must be given back to the matching
  // remove method. The other pairs below work the same way.
  ListenerId AddLoadRequested(std::function<void(ProgressCallback)> h) override {
    return loadRequested.Add(std::move(h));
  }
  void RemoveLoadRequested(ListenerId id) override { loadRequested.Remove(id); }
  ListenerId AddGarageEntered(Action h) override { return garageEntered.Add(std::move(h)); }
  void RemoveGarageEntered(ListenerId id) override { garageEntered.Remove(id); }
  // The handler receives an action of its own, so a test that raises this event also supplies what
  // should run on confirmation.
  ListenerId AddConfirmRequested(std::function<void(Action)> h) override {
    return confirmRequested.Add(std::move(h));
  }
  void RemoveConfirmRequested(ListenerId id) override { confirmRequested.Remove(id); }
  ListenerId AddPanelOpened(Action h) override { return panelOpened.Add(std::move(h)); }
  void RemovePanelOpened(ListenerId id) override { panelOpened.Remove(id); }
  ListenerId AddScreenClosed(Action h) override { return screenClosed.Add(std::move(h)); }
  void RemoveScreenClosed(ListenerId id) override { screenClosed.Remove(id); }
  ListenerId AddTimeOfDayPicked(std::function<void(int)> h) override {
    return timeOfDayPicked.Add(std::move(h));
  }
  void RemoveTimeOfDayPicked(ListenerId id) override { timeOfDayPicked.Remove(id); }
  ListenerId AddLevelInfoRequested(Action h) override {
    return levelInfoRequested.Add(std::move(h));
  }
  void RemoveLevelInfoRequested(ListenerId id) override { levelInfoRequested.Remove(id); }
  ListenerId AddSelectionRefreshRequested(Action h) override {
    return selectionRefreshRequested.Add(std::move(h));
  }
  void RemoveSelectionRefreshRequested(ListenerId id) override {
    selectionRefreshRequested.Remove(id);
  }
  ListenerId AddHighScoresRequested(Action h) override {
    return highScoresRequested.Add(std::move(h));
  }
  void RemoveHighScoresRequested(ListenerId id) override { highScoresRequested.Remove(id); }
  ListenerId AddExtrasRequested(Action h) override { return extrasRequested.Add(std::move(h)); }
  void RemoveExtrasRequested(ListenerId id) override { extrasRequested.Remove(id); }
  ListenerId AddOptionAChanged(std::function<void(bool)> h) override {
    return optionAChanged.Add(std::move(h));
  }
  void RemoveOptionAChanged(ListenerId id) override { optionAChanged.Remove(id); }
  ListenerId AddOptionBChanged(std::function<void(bool)> h) override {
    return optionBChanged.Add(std::move(h));
  }
  void RemoveOptionBChanged(ListenerId id) override { optionBChanged.Remove(id); }

  void SetOptionFlag(bool flag) override { optionFlag = flag; }
  // Runs the follow-up at once, as if the view had finished its work, so a caller that waits for
  // it goes on within the same call. An empty action is skipped.
  void SetCarOwned(const std::string&, bool, Action then) override {
    if (then) then();
  }
  // The action is kept and not run, so a test decides when to call it and can check what happened
  // before. A later call replaces it.
  void SetPendingAction(bool flag, Action action) override {
    playable = flag;
    pendingAction = std::move(action);
  }
  void ShowRaceSetup(const std::string& car, int timeOfDay, int laneLayout, int mode,
                     int environment, float density) override {
    setupCar = car;
    // The order is time of day, lane layout, mode, environment. The density is kept apart because
    // it is not a whole number.
    setup = {timeOfDay, laneLayout, mode, environment};
    setupDensity = density;
  }
  void ShowSelection(int timeOfDay, int laneLayout, int mode, int environment, int flag,
                     Action then) override {
    // Every call is appended, so repeated refreshes can be counted and compared. Arguments 1, 2,
    // 0, 3, 1 are stored as one entry {1, 2, 0, 3, 1} in that same order.
    selections.push_back({timeOfDay, laneLayout, mode, environment, flag});
    // Unlike the selections, just the latest follow-up is kept, and it waits until a test runs it.
    selectionAction = std::move(then);
  }
  void ShowLevelTexts(const std::array<std::string, 5>& texts) override { levelTexts = texts; }
  void ShowPlayerStats(const std::array<int, 7>&, bool) override {}
  void ShowRecords(const std::array<int, 8>& marks) override { records = marks; }
  void ShowExtraPrices(const std::array<int, 8>& prices) override { extraPrices = prices; }
  // A fixed answer: ownership passed to SetCarOwned is not remembered here.
  bool IsCarOwned() const override { return false; }
  // Keeps the amounts of all calls in order and drops the display options, so a test can check
  // each step of a changing balance.
  void ShowCash(int amount, bool, bool, float) override { cash.push_back(amount); }
  void ShowGold(int amount, bool, bool, float) override { gold.push_back(amount); }
  void ShowBadge(int) override {}
  void ShowHighScores(int single, int dual) override { highScores = {single, dual}; }
  void OpenNotice(const std::string&, int, int) override { ++noticesOpened; }
  void EnterGarage() override {}
  // Kept apart from the current screen, so setting the start screen does not change what GetScreen
  // returns.
  void SetStartScreen(MenuScreen s) override { startScreen = s; }
  void SetScreen(MenuScreen s) override { screen = s; }
  void ShowPanelIndex(int) override {}
  void RequestRaceLoad() override {}
  void CloseNotice() override {}
  void ShowCarIndex(int, int) override {}

  // Public so that a test can raise them in place of a player's tap. Raising one calls the
  // handlers added through the methods above.
  Event<ProgressCallback> loadRequested;
  Event<> garageEntered, panelOpened, screenClosed, levelInfoRequested, selectionRefreshRequested,
      highScoresRequested, extrasRequested;
  Event<Action> confirmRequested;
  Event<int> timeOfDayPicked;
  Event<bool> optionAChanged, optionBChanged;

  MenuScreen screen = MenuScreen::Home;
  // Empty until a start screen is set, which tells a call that chose Home from no call at all.
  std::optional<MenuScreen> startScreen;
  bool optionFlag = false;
  bool playable = false;
  Action pendingAction;
  std::string setupCar;
  std::array<int, 4> setup{};
  // Starts at -1 so that a setup with density 0 can be told from one that was never shown.
  float setupDensity = -1;
  std::vector<std::array<int, 5>> selections;
  Action selectionAction;
  std::array<std::string, 5> levelTexts;
  std::array<int, 8> records{};
  std::array<int, 8> extraPrices{};
  std::vector<int> cash;
  std::vector<int> gold;
  std::array<int, 2> highScores{};
  int noticesOpened = 0;
};

// Records the values the settings screen is opened with and lets a test play the player's changes
// through its events.
class FakeSettingsView : public Behaviour, public ISettingsView {
 public:
  void Initialize(const SettingsValues& v) override {
    values = v;
    ++initialized;
  }
  void RefreshControllerMode(int stored, bool throttle) override {
    // The flag is stored as 1 or 0 beside the mode, so a single comparison covers both arguments.
    refreshedMode = {stored, throttle ? 1 : 0};
  }
  ListenerId AddMusicLevelChanged(std::function<void(float)> h) override {
    return music.Add(std::move(h));
  }
  ListenerId AddEffectsLevelChanged(std::function<void(float)> h) override {
    return effects.Add(std::move(h));
  }
  ListenerId AddSensitivityChanged(std::function<void(float)> h) override {
    return sensitivity.Add(std::move(h));
  }
  // The toggle's enum value is the index into the array of events, so each toggle has its own
  // handlers. Its values must stay below the array's size of 7.
  ListenerId AddToggleClicked(SettingsToggle t, std::function<void()> h) override {
    return toggles[static_cast<std::size_t>(t)].Add(std::move(h));
  }
  ListenerId AddLanguageChosen(std::function<void(int)> h) override {
    return language.Add(std::move(h));
  }
  ListenerId AddControllerModeChosen(std::function<void(int)> h) override {
    return controllerMode.Add(std::move(h));
  }
  ListenerId AddUnitsChosen(std::function<void(int)> h) override { return units.Add(std::move(h)); }
  // One method serves all events, and the id does not say which event it came from. The first six
  // are asked in turn until one reports a removal; the toggles are then asked in any case.
  void RemoveHandler(ListenerId id) override {
    music.Remove(id) || effects.Remove(id) || sensitivity.Remove(id) || language.Remove(id) ||
        controllerMode.Remove(id) || units.Remove(id);
    for (auto& toggle : toggles) toggle.Remove(id);
  }
  // Plays a tap on one toggle, reaching just the handlers registered for it.
  void Click(SettingsToggle t) { toggles[static_cast<std::size_t>(t)].Raise(); }

  Event<float> music, effects, sensitivity;
  std::array<Event<>, 7> toggles;
  Event<int> language, controllerMode, units;
  SettingsValues values;
  int initialized = 0;
  // Starts at -1 in both places; the second becomes 0 or 1 on a refresh, so -1 there means none
  // has happened.
  std::array<int, 2> refreshedMode{-1, -1};
};

// Counts fetches and rebuilds and answers with the level and permissions a test has set. Selecting
// a level records its identifier but leaves the current level untouched, so a test that needs both
// sets both.
class FakeLevelPanel : public Behaviour, public ILevelPanel {
 public:
  ListenerId AddLevelChosen(LevelChosen h) override { return levelChosen.Add(std::move(h)); }
  void RemoveLevelChosen(ListenerId id) override { levelChosen.Remove(id); }
  void FetchLevels() override { ++fetched; }
  void RebuildList() override { ++rebuilt; }
  void SelectLevel(const std::string& identifier) override { selected = identifier; }
  const LevelDefinition* CurrentLevel() const override { return current; }
  bool IsPlayable() const override { return playable; }
  bool MeetsRating() const override { return meetsRating; }

  Event<const std::string&, int, int> levelChosen;
  int fetched = 0;
  int rebuilt = 0;
  std::string selected;
  // Points to a level that the panel does not own; it must stay alive for as long as the panel is
  // asked for it. Null means that no level is chosen.
  const LevelDefinition* current = nullptr;
  // Both permissions start as true, so a test has to switch one off to see a level refused.
  bool playable = true;
  bool meetsRating = true;
};

class FakeMenuSound : public Behaviour, public IMenuSound {
 public:
  void PlayButtonSound() override { ++clicks; }
  void SetMusicLevel(float level) override { musicLevel = level; }
  void SetEffectsLevel(float level) override { effectsLevel = level; }
  int clicks = 0;
  // Levels of -1 mean not set yet, which keeps a level of 0, meaning silence, distinguishable.
  float musicLevel = -1;
  float effectsLevel = -1;
};

// The menu's panel animator, the garage's panel controller and its car browser, recording
// what the connector hands them.
class FakeHomePanelAnimator : public Behaviour, public IHomePanelAnimator {
 public:
  // Keeps the address of the view, not a copy, so a test can check that it was given the very same
  // object, which must outlive this one.
  void SetHomeView(MenuView& view) override { homeView = &view; }
  MenuView* homeView = nullptr;
};

// One object plays both garage roles, so a single component answers whether it is looked up as
// panel controller or as car browser.
class FakeGaragePanel : public Behaviour, public IGaragePanelController, public IGarageCarBrowser {
 public:
  void SetHomeView(MenuView& view) override { homeView = &view; }
  ListenerId AddRefreshRequested(std::function<void()> h) override {
    return refresh.Add(std::move(h));
  }
  void RemoveRefreshRequested(ListenerId id) override { refresh.Remove(id); }
  void ReloadSelectedCar() override { ++carsReloaded; }

  MenuView* homeView = nullptr;
  // Raised by a test to ask for a refresh; the reload count below then shows whether the handler
  // reached the car browser.
  Event<> refresh;
  int carsReloaded = 0;
};

}  // namespace vex::testing
