/*
 * Turns button presses in a race into calls on the input hub, the run, the ads and the result
 * screens. Driving buttons pass straight to the hub, while the pause and result buttons combine a
 * click, stored flags, banners or an interstitial with a routine that leaves the scene after a
 * delay. The run and the ad manager are looked up at each use and skipped when absent. isLeaving_
 * is shared by WinToHome and WinToNext, so that one departure blocks the other. RegisterHandlers
 * makes the handlers available by name.
 */
#include "game/menus/button_ui_click.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/ad_scene_helpers.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/garage/sound_effects.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/race/common/run_neighbours.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

// Looked up at every press, so no pointer outlives the hub; each caller tests for null and then
// ignores the press.
InputManager* Hub() {
  return InputManager::Find();
}
// A missing panel counts as not shown, and so does an active panel under a hidden parent.
bool IsShown(const Ref<GameObject>& panel) {
  const GameObject* object = panel.Get();
  return object && object->IsActiveInHierarchy();
}
// The key names an entry in the text table; the text found there is the name the number is stored
// under.
void StoreFlag(std::string_view key, int value) {
  KeyValueStore::Instance().SetInt(Texts::Get(key), value);
}
void ShowInterstitial(AdTransition transition) {
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance)
    ads->ShowInterstitial(transition);
}

// Leaving a result screen: the endless and timed modes show their interstitial when the next
// scene arrives; the others show it now, by whether the run was won.
void ShowResultInterstitial() {
  // Without an end manager the run counts as not won, so the default case picks the failure
  // transition.
  const GameEndManager* end = GameEndManager::Current();
  const bool won = end && end->WonShown();
  switch (LevelCatalog::Instance().CurrentMode()) {
    case GameMode::EndlessMode:
      TransitionInterstitialTrigger::armed = InterstitialTrigger::ResultToEndless;
      return;
    case GameMode::TimedMode:
      TransitionInterstitialTrigger::armed = InterstitialTrigger::ResultToTimeTrial;
      return;
    default:
      ShowInterstitial(won ? AdTransition::Win2others_Levels : AdTransition::Fail2other_Levels);
  }
}

}  // namespace

// The subscription lasts only while this component is enabled: the handle kept here is what
// OnDisable needs to remove it.
void ButtonUIClick::OnEnable() {
  appOpenAd_ = AdAndAnalyticsManager::appOpenAdComing.Add(this, &ButtonUIClick::PauseForAppOpenAd);
}

void ButtonUIClick::OnDisable() {
  // The exchange leaves an empty handle behind, so a removed subscription is not kept.
  AdAndAnalyticsManager::appOpenAdComing.Remove(std::exchange(appOpenAd_, {}));
}

void ButtonUIClick::PauseForAppOpenAd() {
  // Found, never created: a display scene has no race to pause.
  CoreManager* run = CoreManager::Find();
  // A finished run is left alone, so an ad arriving over the results does not open the pause menu.
  if (run && !run->HasRunEnded()) PauseUnlessPanelOpen();
}

void ButtonUIClick::Start() {
  if (Transform* holder = soundControllerTransform.Get()) {
    soundController_ = holder->GetGameObject().GetComponent<SoundEffects>();
  }
  gameEnd_ = FindObjectOfType<GameEnd>();
}

void ButtonUIClick::PlayClickSound() {
  if (soundController_) soundController_->PlayButtonSound();
}

// Press and release arrive as separate calls for each driving control, so a button needs both
// bound. None of them plays the click sound.
void ButtonUIClick::ThrottlePressed() {
  if (InputManager* hub = Hub()) hub->PressThrottle();
}
void ButtonUIClick::ThrottleReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseThrottle();
}
void ButtonUIClick::BrakePressed() {
  if (InputManager* hub = Hub()) hub->PressBrake();
}
void ButtonUIClick::BrakeReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseBrake();
}
void ButtonUIClick::SteerLeftPressed() {
  if (InputManager* hub = Hub()) hub->PressSteerLeft();
}
void ButtonUIClick::SteerLeftReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseSteerLeft();
}
void ButtonUIClick::SteerRightPressed() {
  if (InputManager* hub = Hub()) hub->PressSteerRight();
}
void ButtonUIClick::SteerRightReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseSteerRight();
}
void ButtonUIClick::GearUpPressed() {
  if (InputManager* hub = Hub()) hub->PressShiftUp();
}
void ButtonUIClick::GearUpReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseShiftUp();
}
void ButtonUIClick::GearDownPressed() {
  if (InputManager* hub = Hub()) hub->PressShiftDown();
}
void ButtonUIClick::GearDownReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseShiftDown();
}
void ButtonUIClick::HornPressed() {
  if (InputManager* hub = Hub()) hub->PressHorn();
}
void ButtonUIClick::HornReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseHorn();
}
void ButtonUIClick::NitroPressed() {
  if (InputManager* hub = Hub()) hub->PressBoost();
}
void ButtonUIClick::NitroReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseBoost();
}
// Besides the normal throttle press this raises a flag in CoreManager. The flag is written even
// when there is no hub, and FullThrottleReleased is the handler that lowers it.
void ButtonUIClick::FullThrottlePressed() {
  CoreManager::ThrottlePedalHeld() = true;
  ThrottlePressed();
}
void ButtonUIClick::FullThrottleReleased() {
  CoreManager::ThrottlePedalHeld() = false;
  ThrottleReleased();
}
void ButtonUIClick::HandbrakePressed() {
  if (InputManager* hub = Hub()) hub->PressHandbrake();
}
void ButtonUIClick::HandbrakeReleased() {
  if (InputManager* hub = Hub()) hub->ReleaseHandbrake();
}
void ButtonUIClick::OnLightButtonClicked() {
  if (InputManager* hub = Hub()) hub->OnLightButtonClicked();
}
void ButtonUIClick::ChangeCamera() {
  if (InputManager* hub = Hub()) hub->CycleCamera();
  PlayClickSound();
}

// Pauses only a run that is racing; in any other state neither the panel, the run nor the banner
// is touched.
void ButtonUIClick::GamePause() {
  CoreManager* core = CoreManager::Find();
  if (!core || !core->IsRacing()) return;
  if (UIHandler* hud = uiHandler.Get()) hud->OpenPause();
  core->FreezeRun();
  core->SetPaused(true);
  AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance;
  // The revive and game-over panels hold back only the banner here, not the pause itself;
  // PauseUnlessPanelOpen is the entry that refuses to pause over them.
  if (ads && !IsShown(revivePanel) && !IsShown(gameOverPanel)) {
    ads->ShowBanner(BannerPlacement::BannerPause);
  }
}

// Used for the app-open ad as well as by name. The selector panel blocks the pause too, though
// GamePause does not look at it.
void ButtonUIClick::PauseUnlessPanelOpen() {
  if (IsShown(revivePanel) || IsShown(gameOverPanel) || IsShown(selectorPanel)) return;
  GamePause();
}

// Resuming goes through a countdown: the run enters its countdown phase first and the countdown is
// started after that. The gameplay banner then takes the place of the pause banner.
void ButtonUIClick::PauseToContinue() {
  PlayClickSound();
  if (UIHandler* hud = uiHandler.Get()) hud->ClosePause();
  if (CoreManager* core = CoreManager::Find()) {
    core->BeginCountdownPhase();
    core->ResumeCountdown();
  }
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->ShowBanner(BannerPlacement::BannerGamePlay);
  }
}

void ButtonUIClick::PasueToHome() {
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->HideBanner(BannerSize::MediumRectangle);
  }
  ShowInterstitial(AdTransition::PauseTo);
  PlayClickSound();
  // The delay counts real seconds, so it passes even though GamePause has frozen the run.
  StartRoutine(GoHomeAfter(kHomeDelay));
}

void ButtonUIClick::PauseToRestart() {
  PlayClickSound();
  if (GameObject* panel = pausePanelClose.Get()) panel->SetActive(false);
  ShowInterstitial(AdTransition::PauseTo);
  StartRoutine(RestartAfter(kRestartDelay));
}

// The two result flags are cleared before the isLeaving_ test, so a repeated tap clears them again
// but shows no second interstitial and starts no second routine.
void ButtonUIClick::WinToHome() {
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->HideBanner(BannerSize::MediumRectangle);
  }
  StoreFlag(PauseTexts::kFailureResultShownKey, 0);
  StoreFlag(PauseTexts::kWinResultShownKey, 0);
  if (isLeaving_) return;
  ShowResultInterstitial();
  // Written as 0 here and as 2 in WinToNext, which keeps the two ways out of the results apart in
  // storage.
  StoreFlag(PauseTexts::kHomeReturnPanelKey, 0);
  PlayClickSound();
  StartRoutine(GoHomeAfter(kHomeDelay));
  isLeaving_ = true;
}

// Clears only the win flag, and waits kHomeDelay before restarting, where a restart from the pause
// menu waits kRestartDelay.
void ButtonUIClick::WintoRestart() {
  PlayClickSound();
  StoreFlag(PauseTexts::kWinResultShownKey, 0);
  ShowResultInterstitial();
  StartRoutine(RestartAfter(kHomeDelay));
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) ads->HideBanners();
}

// The isLeaving_ test comes first, so a second tap, or one after WinToHome has begun to leave,
// changes nothing at all.
void ButtonUIClick::WinToNext() {
  if (isLeaving_) return;
  ShowResultInterstitial();
  StoreFlag(PauseTexts::kHomeReturnPanelKey, 2);
  PlayClickSound();
  StartRoutine(LeaveForNext());
  isLeaving_ = true;
  StoreFlag(PauseTexts::kWinResultShownKey, 0);
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) ads->HideBanners();
}

// Restarts in the same call, without the delay of WintoRestart; the interstitial is therefore
// requested before the run is restarted.
void ButtonUIClick::RestartNow() {
  PlayClickSound();
  ShowResultInterstitial();
  if (CoreManager* core = CoreManager::Find()) core->RestartRun();
}

// Sets the win flag that WinToHome, WintoRestart and WinToNext clear, and does so before the end
// screen handles the refusal.
void ButtonUIClick::DeclineRevive() {
  StoreFlag(PauseTexts::kWinResultShownKey, 1);
  if (GameEnd* end = gameEnd_.Get()) end->OnRejectButtonClicked();
  AdManagers::AdNetworkManager::DummycanShowAppOpenAd = false;
}

void ButtonUIClick::CloseNoInternetPanel() {
  if (GameObject* panel = noInternetPanel.Get()) panel->SetActive(false);
}

Routine ButtonUIClick::GoHomeAfter(float seconds) {
  co_await WaitRealSeconds{seconds};
  // The run is looked up after the wait, because it may have gone in the meantime; then the
  // routine ends without doing anything.
  if (CoreManager* core = CoreManager::Find()) core->GoHome();
}

Routine ButtonUIClick::RestartAfter(float seconds) {
  co_await WaitRealSeconds{seconds};
  if (CoreManager* core = CoreManager::Find()) core->RestartRun();
}

// Unlike the two routines above, this one asks for the exit first and waits afterwards, so the
// delay does not hold the exit back.
Routine ButtonUIClick::LeaveForNext() {
  if (CoreManager* core = CoreManager::Find()) core->ExitToMenu(true);
  co_await WaitRealSeconds{kLeaveDelay};
}

// The names are plain strings that the compiler does not compare with the methods. A lookup has to
// use the same spelling, PasueToHome and WintoRestart included, and renaming a method does not
// rename its entry.
void ButtonUIClick::RegisterHandlers() {
  using B = ButtonUIClick;
  // The pointer type admits only methods without parameters that return nothing. PauseForAppOpenAd
  // is not listed, since it is reached through the subscription made in OnEnable.
  static constexpr std::pair<const char*, void (B::*)()> kHandlers[] = {
      {"ThrottlePressed", &B::ThrottlePressed},
      {"ThrottleReleased", &B::ThrottleReleased},
      {"BrakePressed", &B::BrakePressed},
      {"BrakeReleased", &B::BrakeReleased},
      {"SteerLeftPressed", &B::SteerLeftPressed},
      {"SteerLeftReleased", &B::SteerLeftReleased},
      {"SteerRightPressed", &B::SteerRightPressed},
      {"SteerRightReleased", &B::SteerRightReleased},
      {"GearUpPressed", &B::GearUpPressed},
      {"GearUpReleased", &B::GearUpReleased},
      {"GearDownPressed", &B::GearDownPressed},
      {"GearDownReleased", &B::GearDownReleased},
      {"HornPressed", &B::HornPressed},
      {"HornReleased", &B::HornReleased},
      {"NitroPressed", &B::NitroPressed},
      {"NitroReleased", &B::NitroReleased},
      {"FullThrottlePressed", &B::FullThrottlePressed},
      {"FullThrottleReleased", &B::FullThrottleReleased},
      {"HandbrakePressed", &B::HandbrakePressed},
      {"HandbrakeReleased", &B::HandbrakeReleased},
      {"OnLightButtonClicked", &B::OnLightButtonClicked},
      {"ChangeCamera", &B::ChangeCamera},
      {"GamePause", &B::GamePause},
      {"PauseUnlessPanelOpen", &B::PauseUnlessPanelOpen},
      {"PauseToContinue", &B::PauseToContinue},
      {"PasueToHome", &B::PasueToHome},
      {"PauseToRestart", &B::PauseToRestart},
      {"WinToHome", &B::WinToHome},
      {"WintoRestart", &B::WintoRestart},
      {"WinToNext", &B::WinToNext},
      {"RestartNow", &B::RestartNow},
      {"DeclineRevive", &B::DeclineRevive},
      {"CloseNoInternetPanel", &B::CloseNoInternetPanel},
  };
  for (const auto& [name, handler] : kHandlers) {
    HandlerRegistry::Register<B>("ButtonUIClick", name, handler);
  }
}

}  // namespace vex
