#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/ads/no_internet.hpp"
#include "game/driving_ui/run_buttons.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/race/results/game_end.hpp"

namespace vex {

class GameEnd;
class GameObject;
class SoundEffects;
class Transform;
class UIHandler;

// The driving scene's button handlers, bound by name: the touch driving buttons (forwarded to
// the control hub), pause, continue, restart and home, and the result screens' buttons. The
// navigation handlers play the click sound, keep the banners and the result flags, and load the
// next scene after a short real-time wait, since a paused run keeps its time scale near 0.
class ButtonUIClick : public Behaviour, public RunButtons, public RunPauseButtons {
 public:
  static constexpr float kHomeDelay = 0.5f;
  static constexpr float kRestartDelay = 0.2f;
  static constexpr float kLeaveDelay = 0.1f;

  Ref<UIHandler> uiHandler;
  Ref<Transform> soundControllerTransform;
  Ref<GameObject> noInternetPanel;
  Ref<GameObject> revivePanel;
  Ref<GameObject> gameOverPanel;
  Ref<GameObject> selectorPanel;
  Ref<GameObject> pausePanelClose;

  // Driving buttons.
  void ThrottlePressed();
  void ThrottleReleased();
  void BrakePressed();
  void BrakeReleased();
  void SteerLeftPressed();
  void SteerLeftReleased();
  void SteerRightPressed();
  void SteerRightReleased();
  void GearUpPressed();
  void GearUpReleased();
  void GearDownPressed();
  void GearDownReleased();
  void HornPressed();
  void HornReleased() override;
  void NitroPressed() override;
  void NitroReleased() override;
  void FullThrottlePressed();
  void FullThrottleReleased();
  void HandbrakePressed();
  void HandbrakeReleased();
  void OnLightButtonClicked();
  void ChangeCamera();

  // Run control and navigation.
  void GamePause() override;
  void PauseUnlessPanelOpen();
  void PauseToContinue() override;
  void PasueToHome();
  void PauseToRestart();
  void WinToHome() override;
  void WintoRestart();
  void WinToNext();
  void RestartNow();
  void DeclineRevive();
  void CloseNoInternetPanel();

  bool IsLeaving() const { return isLeaving_; }

  // Registers the handlers above by name for the scene builders' buttons.
  static void RegisterHandlers();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // An app-open ad is about to cover the game: a race still being driven pauses.
  void PauseForAppOpenAd();
  void PlayClickSound();
  Routine GoHomeAfter(float seconds);
  Routine RestartAfter(float seconds);
  Routine LeaveForNext();

  SoundEffects* soundController_ = nullptr;
  Ref<GameEnd> gameEnd_;
  bool isLeaving_ = false;
  ListenerId appOpenAd_;
};

}  // namespace vex
