#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/event.hpp"

namespace vex {

// The home menu's screen states.
enum class MenuScreen : int {
  Home = 0,
  gghhh = 3,  // the panel the menu opens on when a run returns to it
  Notice = 11,
  Busy = 50,
};

// How the home menu is driven from outside: the menu connector subscribes to its requests and
// pushes values into it; the garage screens show currency and car state through it. The home
// menu is its only implementation. Every event has an add and a remove operation.
class MenuView {
 public:
  using ProgressCallback = std::function<void(float)>;
  using Action = std::function<void()>;

  virtual ~MenuView() = default;

  virtual MenuScreen GetScreen() const = 0;

  // Raised with the loading screen's progress callback when the player starts a run.
  virtual ListenerId AddLoadRequested(std::function<void(ProgressCallback)> handler) = 0;
  virtual void RemoveLoadRequested(ListenerId id) = 0;
  virtual ListenerId AddGarageEntered(Action handler) = 0;
  virtual void RemoveGarageEntered(ListenerId id) = 0;
  virtual ListenerId AddConfirmRequested(std::function<void(Action)> handler) = 0;
  virtual void RemoveConfirmRequested(ListenerId id) = 0;
  virtual ListenerId AddPanelOpened(Action handler) = 0;
  virtual void RemovePanelOpened(ListenerId id) = 0;
  virtual ListenerId AddScreenClosed(Action handler) = 0;
  virtual void RemoveScreenClosed(ListenerId id) = 0;
  virtual ListenerId AddTimeOfDayPicked(std::function<void(int)> handler) = 0;
  virtual void RemoveTimeOfDayPicked(ListenerId id) = 0;
  virtual ListenerId AddLevelInfoRequested(Action handler) = 0;
  virtual void RemoveLevelInfoRequested(ListenerId id) = 0;
  virtual ListenerId AddSelectionRefreshRequested(Action handler) = 0;
  virtual void RemoveSelectionRefreshRequested(ListenerId id) = 0;
  virtual ListenerId AddHighScoresRequested(Action handler) = 0;
  virtual void RemoveHighScoresRequested(ListenerId id) = 0;
  virtual ListenerId AddExtrasRequested(Action handler) = 0;
  virtual void RemoveExtrasRequested(ListenerId id) = 0;
  virtual ListenerId AddOptionAChanged(std::function<void(bool)> handler) = 0;
  virtual void RemoveOptionAChanged(ListenerId id) = 0;
  virtual ListenerId AddOptionBChanged(std::function<void(bool)> handler) = 0;
  virtual void RemoveOptionBChanged(ListenerId id) = 0;

  // Shows or hides the hint that the car picked in the garage needs an upgrade for the level.
  virtual void RefreshUpgradeHint() = 0;
  virtual void SetOptionFlag(bool flag) = 0;
  virtual void SetCarOwned(const std::string& car, bool owned, Action then) = 0;
  virtual void SetPendingAction(bool flag, Action action) = 0;
  // Car name, time of day - 1, lane layout - 1, mode - 1, environment index, density 0..1.
  virtual void ShowRaceSetup(const std::string& car, int timeOfDay, int laneLayout, int mode,
                             int environment, float density) = 0;
  // Time of day - 1, lane layout - 1, mode - 1, environment index, a flag; then an action.
  virtual void ShowSelection(int timeOfDay, int laneLayout, int mode, int environment, int flag,
                             Action then) = 0;
  virtual void ShowLevelTexts(const std::array<std::string, 5>& texts) = 0;
  virtual void ShowPlayerStats(const std::array<int, 7>& stats, bool flag) = 0;
  virtual void ShowRecords(const std::array<int, 8>& records) = 0;
  // The prices of the eight extras, in coins.
  virtual void ShowExtraPrices(const std::array<int, 8>& prices) = 0;
  virtual bool IsCarOwned() const = 0;
  virtual void ShowCash(int amount, bool log, bool count, float duration) = 0;
  virtual void ShowGold(int amount, bool flag, bool count, float duration) = 0;
  virtual void ShowBadge(int value) = 0;
  // Two best results of the current mode, -1 where it keeps none.
  virtual void ShowHighScores(int singleLine, int dualLine) = 0;
  virtual void OpenNotice(const std::string& text, int first, int second) = 0;
  virtual void EnterGarage() = 0;
  virtual void SetStartScreen(MenuScreen screen) = 0;
  virtual void SetScreen(MenuScreen screen) = 0;
  virtual void ShowPanelIndex(int index) = 0;
  virtual void RequestRaceLoad() = 0;
  virtual void CloseNotice() = 0;
  virtual void ShowCarIndex(int first, int second) = 0;
};

}  // namespace vex
