#pragma once

#include <functional>
#include <string>

namespace vex {

struct CameraOffsets;
class IPlayerCar;
class RunStatus;
class RunTimer;
class Transform;

// What the run manager drives of the screens and the camera rig above it: the HUD, the touch
// controls, the driving camera and the results screen. The driving scene's components implement
// them and the run finds them in the scene, so the run never names the screens' classes.

// The in-race HUD. A scene without one shows nothing: every operation defaults to doing nothing.
class RunHud {
 public:
  using Action = std::function<void()>;

  virtual ~RunHud() = default;
  virtual void ShowModeCounters() {}
  virtual void SetRevRange(float /*maxRevs*/, float /*second*/, float /*third*/) {}
  virtual void SetAutomaticGear(bool /*automatic*/) {}
  virtual void ShowControlLayout(int /*controlValue*/) {}
  virtual void OnCountdownStarted(float, const Action&, const Action&) {}
  virtual void Reset() {}
  virtual void ShowMainObjective(int /*unused*/, const Action& /*then*/) {}
  virtual void HideObjectiveNotices(int /*unused*/, const Action& /*ignored*/) {}
  virtual void UpdateLowTimeWarning(float /*limit*/, float /*remaining*/) {}
  virtual void PlaceFloatingDashboard(float /*x*/, float /*y*/, float /*scale*/) {}
  virtual void ShowCallout(int /*unused*/, const std::string& /*text*/, int /*comboCount*/,
                           RunTimer* /*comboTimer*/) {}
  virtual void SetViewIndicator(int /*flag*/) {}
  virtual void SetOutsideView(bool /*outside*/) {}
  virtual void PlayCrashEffect(Action /*then*/) {}
  virtual void ClearCrashEffect(float /*unused*/, float /*wait*/, Action /*then*/) {}
  virtual void ShowContinueOffer(bool /*timeUp*/, int /*price*/, bool /*notEnoughGold*/,
                                 Action /*first*/, Action /*declined*/, Action /*revived*/) {}
  virtual void CloseContinueOffer(Action /*then*/, int /*a*/, int /*c*/) {}
  virtual void ShowEndBonus(const std::string& /*text*/, float /*first*/, float /*delay*/) {}
  // Starts the results screen, which runs `then` once it has shown the run's outcome.
  virtual void ShowEndScreen(int /*result*/, int /*b*/, int /*c*/, Action /*then*/) {}
  virtual void ClosePauseThen(const Action& /*then*/) {}
};

// The touch controls' hub, bound to the run and its car.
class RunControls {
 public:
  virtual ~RunControls() = default;
  virtual void Initialize(RunStatus& race, IPlayerCar& car, float sensitivity,
                          int controlValue) = 0;
  virtual void SetControlsEnabled(bool enabled) = 0;
  // The run's automatic throttle holds the throttle on.
  virtual void PressThrottle() = 0;
  virtual void ReleaseThrottle() = 0;
};

// The driving camera rig.
class RunCamera {
 public:
  virtual ~RunCamera() = default;
  virtual void Bind(Transform* racingAnchor, Transform* interiorAnchor, Transform* hoodAnchor,
                    Transform* exteriorAnchor, IPlayerCar* car) = 0;
  // The car's camera offsets; none until the car is bound.
  virtual void SetOffsets(CameraOffsets* offsets) = 0;
  virtual void SetView(int view) = 0;
  virtual void SetTopView(bool top) = 0;
  // Holds the camera for `duration` seconds of real time, then runs `onComplete`.
  virtual void GameOver(float flyVelocity, float duration, std::function<void()> onComplete) = 0;
};

// The results screen, and the revive screen's blink, which the car shows while it is pending.
// The newest results screen made is the current one.
class RunEndScreens {
 public:
  virtual ~RunEndScreens() = default;
  static RunEndScreens* Current();
  // The won banner as the run stops, and whether it is up.
  virtual void CueWin() = 0;
  virtual bool WonShown() const = 0;
  // Set while the revive screen owes the car its blink.
  static bool& ReviveBlinkPending();

 protected:
  void BecomeCurrent();
};

// The HUD's nitro counter, which the run's nitro reward adds a canister to.
class RunNitroCounter {
 public:
  virtual ~RunNitroCounter() = default;
  virtual void AddCharge() = 0;
};

}  // namespace vex
