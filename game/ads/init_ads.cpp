#include "game/ads/init_ads.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/reachability.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/consent_requester.hpp"

namespace vex {
namespace {

using AdManagers::AdNetworkManager;
using Hub = AdAndAnalyticsManager;

// The engine reports this much progress while activation is held back.
constexpr float kProgressBeforeActivation = 0.9f;
constexpr int kFrameRate = 60;

}  // namespace

void InitAds::Start() {
  // Saved progress is never erased here: a start is an ordinary start.
  Application::SetTargetFrameRate(kFrameRate);
  Hub::SplashInterstitialDone = false;
  StartRoutine(Launch());
}

Routine InitAds::Launch() {
  co_await WaitSeconds{kHeadStartSeconds};
  load_ = SceneManager::LoadSceneAsync(kMenuSceneIndex);
  if (!load_) co_return;  // the scene manager has logged the unknown scene
  load_->SetAllowSceneActivation(false);
  longestWait_ = static_cast<float>(AdSettings::Current().AdWaitSeconds);
  while (!load_->IsDone()) {
    if (load_->IsSceneActivationAllowed()) {
      co_await NextFrame{};
      continue;
    }
    const float progress = std::min(1.f, load_->Progress() / kProgressBeforeActivation);
    if (elapsed_ >= longestWait_ || Advance(progress)) {
      Show(1.f, 1.f);
      load_->SetAllowSceneActivation(true);
    }
    co_await NextFrame{};
  }
}

bool InitAds::Advance(float progress) {
  progress_ = progress;
  if (!Reachability::IsReachable()) {
    if (Hub::RemoteConfigReady) Hub::SplashInterstitialDone = true;
  } else if (AdNetworkManager::_isInitialized && Hub::RemoteConfigReady) {
    longestWait_ = static_cast<float>(AdSettings::Current().AdWaitSeconds);
    if (!AdSettings::Current().Rule(AdTransition::Splash2Home).enabled) {
      Hub::SplashInterstitialDone = true;
    } else if (!splashRequested_) {
      Log::Info("Launch: asking for the splash ad at {:.2f} s", Time::RealtimeSinceStartup());
      splashRequested_ = true;
      Hub* hub = Hub::Instance;
      if (!hub || !hub->ShowInterstitial(AdTransition::Splash2Home)) {
        Hub::SplashInterstitialDone = true;
      }
    }
  }
  // The bar's first half follows the load, its second half the wait for the services and the
  // splash ad once the menu is loaded.
  const float waited = std::min(1.f, elapsed_ / std::max(1.f, longestWait_));
  Show(0.5f * progress + 0.5f * waited, progress);
  if (progress < 1.f || ConsentRequester::ConsentFormShowing) return false;
  // The wait counts real time: an ad's pause must not stretch it.
  elapsed_ += Time::UnscaledDeltaTime();
  return Hub::SplashInterstitialDone;
}

void InitAds::Show(float fill, float progress) {
  if (Image* bar = loadingBar.Get()) bar->SetFillAmount(fill);
  if (Text* text = loadingText.Get()) {
    text->SetText(fmt::format("{}%", static_cast<int>(std::trunc(progress * 100.f))));
  }
}

}  // namespace vex
