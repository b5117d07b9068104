/*
 * Polls the network once a second for as long as the scene object runs, stops the game under a
 * blocking panel when the connection is lost, and undoes that from Retry. Both routines share
 * panelShown_: the watch acts only while it is false and then sets it, and a successful retry
 * clears it. Whether uiEventForwarder is set selects the kind of pause, so it must not change
 * between the pause and its release.
 */
#include "game/ads/no_internet.hpp"

#include <array>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/reachability.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/pause_reasons.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/ads/cross_promo_popup.hpp"

namespace vex {
namespace {

constexpr std::array<const char*, 3> kDots{".", "..", "..."};

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void GameControlBannerOffset::Awake() {
  instance = this;
}

// Only the registered object clears the pointer, so a late destroy of an older one leaves its
// successor in place.
void GameControlBannerOffset::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// A missing hub counts as no banner, which puts the panel at height 180 instead of 280.
void GameControlBannerOffset::Apply() {
  AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
  const bool banner = hub && hub->BannerGamePlay();
  if (RectTransform* rect = GetGameObject().GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(banner ? kWithBanner : kWithoutBanner);
  }
}

void NoInternet::RegisterHandlers() {
  HandlerRegistry::Register<NoInternet>("NoInternet", "OnRetry", &NoInternet::OnRetry);
}

void NoInternet::Start() {
  if (!AdSettings::Current().NoInternetCheckEnabled) return;
  StartRoutine(StartWatchAfterDelay());
  // These flags live in the store and outlast a scene; a leftover 1 would make ResultScreenUp skip
  // the pause of a new run.
  Store().SetInt(AdTexts::kWinResultShown, 0);
  Store().SetInt(AdTexts::kFailResultShown, 0);
}

Routine NoInternet::StartWatchAfterDelay() {
  co_await WaitSeconds{kCheckSeconds};
  CheckInternetDelay();
}

void NoInternet::CheckInternetDelay() {
  StartRoutine(Watch());
}

bool NoInternet::ResultScreenUp() const {
  return Store().GetInt(AdTexts::kWinResultShown) == 1 ||
         Store().GetInt(AdTexts::kFailResultShown) == 1;
}

Routine NoInternet::Watch() {
  for (;;) {
    // Without the panelShown_ test, the pause and the banner hiding would be repeated every second
    // while offline.
    if (!Reachability::IsReachable() && !panelShown_) {
      if (uiEventForwarder) {
        Log::Info("No connection: the run pauses");
        if (!ResultScreenUp()) uiEventForwarder->GamePause();
      } else {
        AudioListener::SetPaused(true);
        PauseReasons::Hold(kPauseReason);
      }
      if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->HideBanners();
      using CrossPromo::CrossPromoPopupView;
      if (CrossPromoPopupView* popup = CrossPromoPopupView::instance) {
        if (!popup->IsClosing()) popup->ClosePopup();
      }
      SetActive(noInternetPanel, true);
      panelShown_ = true;
    }
    // Real time keeps the watch running while the game's own clock is held.
    co_await WaitRealSeconds{kCheckSeconds};
  }
}

void NoInternet::OnRetry() {
  StartRoutine(Retry());
}

Routine NoInternet::Retry() {
  SetActive(retryButton, false);
  SetActive(tryAgainText, false);
  SetActive(checkingText, true);
  int phase = 0;
  if (Text* dots = dotText.Get()) {
    dots->GetGameObject().SetActive(true);
    dots->SetText(kDots[0]);
  }
  // Fourteen waits here and one after the loop make 15 x 0.2 = 3 seconds. The dots wrap from three
  // back to one, and the network is read only once, at the end.
  for (int tick = 1; tick < kRetryTicks; ++tick) {
    co_await WaitRealSeconds{kDotSeconds};
    phase = (phase + 1) % static_cast<int>(kDots.size());
    if (Text* dots = dotText.Get()) dots->SetText(kDots[static_cast<std::size_t>(phase)]);
  }
  co_await WaitRealSeconds{kDotSeconds};
  if (Reachability::IsReachable() && panelShown_) {
    StartRoutine(ClosePanelRealtime());
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
      hub->InitializeAnalytics();
      hub->InitializeAds();
    }
    if (uiEventForwarder) {
      // Mirrors the test in Watch: a run that was not paused because of a result screen is not
      // continued either.
      if (!ResultScreenUp()) uiEventForwarder->PauseToContinue();
      if (GameControlBannerOffset* offset = BannerGameControlUI.Get()) offset->Apply();
    } else {
      PauseReasons::Release(kPauseReason);
      AudioListener::SetPaused(false);
    }
    panelShown_ = false;
  }
  ShowScreenBanner();
  SetActive(retryButton, true);
  SetActive(tryAgainText, true);
  SetActive(checkingText, false);
  if (Text* dots = dotText.Get()) dots->GetGameObject().SetActive(false);
}

// The game stands still under the panel, so its close runs in real time.
Routine NoInternet::ClosePanelRealtime() {
  co_await WaitRealSeconds{kCloseSeconds};
  // The close takes 0.45 seconds, in which the watch may find the connection lost again;
  // panelShown_ is then true and the panel must stay.
  if (!panelShown_) SetActive(noInternetPanel, false);
}

void NoInternet::ShowScreenBanner() {
  AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
  if (!hub) return;
  if (uiEventForwarder) {
    if (Store().GetInt(AdTexts::kWinResultShown) == 1) hub->ShowBanner(BannerPlacement::Win_SqBan);
    hub->ShowBanner(BannerPlacement::BannerGamePlay);
  } else {
    hub->ShowBanner(BannerPlacement::BannerMenu);
  }
}

}  // namespace vex
