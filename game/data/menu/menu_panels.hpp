#pragma once

#include <functional>

#include "engine/core/event.hpp"

namespace vex {

class MenuView;

// The home menu's panel animator, which moves between the panels of the home view; the menu
// connector hands it that view when it starts.
class IHomePanelAnimator {
 public:
  virtual ~IHomePanelAnimator() = default;
  virtual void SetHomeView(MenuView& view) = 0;
};

// The garage side of the home menu. The connector hands it the home view and answers its
// refresh request by showing every screen's values again (balances, best results, settings and
// the garage's car) and opening the home panel.
class IGaragePanelController {
 public:
  virtual ~IGaragePanelController() = default;
  virtual void SetHomeView(MenuView& view) = 0;
  virtual ListenerId AddRefreshRequested(std::function<void()> handler) = 0;
  virtual void RemoveRefreshRequested(ListenerId id) = 0;
};

// The garage's car browser, as the connector uses it: show the player's stored car again.
class IGarageCarBrowser {
 public:
  virtual ~IGarageCarBrowser() = default;
  virtual void ReloadSelectedCar() = 0;
};

}  // namespace vex
