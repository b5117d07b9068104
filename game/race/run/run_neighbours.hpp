#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.hpp"

namespace vex {

class IPlayerCar;
class RunStatus;
class Transform;

// What the run asks of the driving HUD hub. The HUD of the driving controls implements it; until
// a scene has one, the run uses RunHud itself, whose operations show nothing and which forwards
// the revive offer and the results to the end screens of the scene.
class RunHud {
 public:
  using Action = std::function<void()>;
  virtual ~RunHud() = default;

  virtual void ShowModePanels() {}
  virtual void ShowDrivingPanels(int /*ignored*/) {}
  virtual void SetOutsideView(bool /*outside*/) {}
  virtual void SetRevGauges(float /*maxRpm*/, float /*gaugeA*/, float /*gaugeB*/) {}
  virtual void ShowControlLayout(int /*controllerMode*/) {}
  virtual void ShowGearButtons(bool /*automatic*/) {}
  virtual void PlaceFloatingDashboard(float /*x*/, float /*y*/, float /*scale*/) {}
  virtual void UpdateTimeWarning(float /*threshold*/, float /*remaining*/) {}
  virtual void ShowObjectiveAgain(bool /*flag*/, const Action& action) {
    if (action) action();
  }
  virtual void HideObjective() {}
  virtual void ShowCrashOverlays(const Action& action) {
    if (action) action();
  }
  virtual void HideCrashOverlays(float /*ignored*/, float /*delay*/, const Action& action) {
    if (action) action();
  }
  // Forwarded to the run end screen's continue offer.
  virtual void OpenRevivePanel(bool timeUp, int price, bool notEnoughGold, Action pay,
                               Action decline, Action free);
  virtual void CloseRevivePanel(Action action, int /*a*/, int /*b*/);
  // Forwarded to the results screen.
  virtual void ShowResults(int first, int second, int won, Action done);
  virtual void ShowGoldPopup(const std::string& amount);
  virtual void ClosePausePanel(const Action& action, int /*ignored*/) {
    if (action) action();
  }
  virtual void ShowOvertakeNotice(int /*side*/, const std::string& /*text*/, int /*combo*/) {}
  virtual void ResetComboDisplay() {}
  virtual void OfferNitro(float /*seconds*/, Action /*accept*/, Action /*other*/) {}
};

// The driving camera rig's controller.
class RunCameraRig {
 public:
  virtual ~RunCameraRig() = default;
  virtual void SetViewMode(int view) = 0;
  virtual void SetAnchors(Transform* racing, Transform* cockpit, Transform* hood, Transform* chase,
                          IPlayerCar* car) = 0;
  // Flies the camera away from a crash, then runs the action after `duration` real seconds;
  // a new call replaces the pending one.
  virtual void GameOver(float flySpeed, float duration, std::function<void()> onComplete) = 0;
  // The exterior view's two follow cameras.
  virtual void SetFollowCameras(bool thirdPerson, bool top) = 0;
  virtual void SuspendFollowCameras() = 0;
};

// The driving scene's control hub.
class RunControls {
 public:
  virtual ~RunControls() = default;
  virtual void Bind(RunStatus& run, IPlayerCar& car, float sensitivity, int controllerMode) = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual void SetThrottleHeld(bool held) = 0;
};

// The sky of the driving scene, which can darken the sun while the car drives through a tunnel.
class RunSky {
 public:
  virtual ~RunSky() = default;
  static RunSky*& Hub();
  // Dark or back to normal; `evening` tells the sky which light it is dimming.
  virtual void RequestDark(bool dark, bool evening) = 0;
};

// The ads and analytics hub of the game, when one is running (callers do nothing otherwise).
class RunAds {
 public:
  virtual ~RunAds() = default;
  static RunAds*& Hub();

  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideMediumRectangle() = 0;
  virtual void LevelStart(const std::string& mode, const std::string& level,
                          const std::string& car) = 0;
  virtual void LogEarnCurrency(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& item) = 0;
  virtual void SetAppOpenAdsAllowed(bool allowed) = 0;
};

}  // namespace vex
