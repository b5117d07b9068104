/*
 * Runs the overlay shown while a full-screen ad is awaited. Enabling it notes the base time scale
 * and starts a countdown in real seconds that fills the bar and ends in Close. Failed, Close and
 * OnDestroy meet in Remove, which does its work once: it restores the time scale, releases a held
 * scene or brings back the result banners, and destroys the object. Close also ends a pending
 * reward request outside the menu.
 */
#include "game/ads/ad_timer.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/time/pause_reasons.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/menu/scene_loader.hpp"

namespace vex {
namespace {

constexpr float kTick = 0.05f;
constexpr float kMenuTimeScale = 1.2f;
constexpr int kMenuSceneIndex = 1;
constexpr int kFirstRaceScene = 2;

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { AdTimer::instance = nullptr; });
  return true;
}();

}  // namespace

AdTimer* AdTimer::Create() {
  GameObject* object = GameObject::Create("AdWait");
  Scene::DontDestroyOnLoad(*object);
  return object->AddComponent<AdTimer>();
}

void AdTimer::Awake() {
  instance = this;
}

void AdTimer::OnEnable() {
  savedTimeScale_ = PauseReasons::BaseScale();
  remaining_ = static_cast<float>(AdSettings::Current().AdWaitSeconds);
  StartRoutine(Countdown());
}

Routine AdTimer::Countdown() {
  // At least 1, because the fill divides by it. With a wait of 30 and 15 seconds remaining, the
  // fill is 1 - 15/30 = 0.5.
  const float wait = static_cast<float>(std::max(1, AdSettings::Current().AdWaitSeconds));
  timerText_ = fmt::format("Ad in {:.1f}", remaining_);
  // Runs one second past zero with the bar full: a wait of 30 takes about 31 seconds.
  while (remaining_ > -1.f) {
    // Real seconds, so the countdown goes on whatever the game's time scale is.
    co_await WaitRealSeconds{kTick};
    remaining_ -= kTick;
    fill_ = std::clamp(1.f - remaining_ / wait, 0.f, 1.f);
    timerText_ = fmt::format("Ad in {:.1f}", remaining_);
  }
  Close();
}

void AdTimer::Failed() {
  Remove();
}

void AdTimer::Close() {
  // Read before Remove, which sets the flag: an overlay that was already gone must not reset the
  // reward state again.
  const bool wasRemoved = removed_;
  Remove();
  if (wasRemoved || Scene::Active().GetBuildIndex() == kMenuSceneIndex) return;
  AdManagers::AdNetworkManager::RewardShowed = false;
  if (RewardedAdsManager* rewards = RewardedAdsManager::instance) {
    if (rewards->targets) rewards->targets->ReenableRaceNitro();
  }
}

void AdTimer::OnDestroy() {
  Remove();
}

void AdTimer::Remove() {
  if (removed_) return;
  // Set before the clean-up, since destroying the object leads to OnDestroy and back into this
  // method.
  removed_ = true;
  fill_ = 1.f;
  // A screen that still holds the game keeps it still; the scale applies once it lets go.
  PauseReasons::SetBaseScale(Scene::Active().GetBuildIndex() >= kFirstRaceScene ? savedTimeScale_
                                                                                : kMenuTimeScale);
  // Either the held scene is let in or the result banners return, not both; in the menu scene
  // without a hold neither happens.
  if (SceneLoader::HoldSceneActivation) {
    SceneLoader::ReleaseActivationHold();
  } else if (Scene::Active().GetBuildIndex() != kMenuSceneIndex) {
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->ShowResultBanners();
  }
  // A newer overlay may have taken the place: only our own is cleared.
  if (instance == this) instance = nullptr;
  // Skips the request when destruction is already under way, as when OnDestroy is the caller.
  if (!GetGameObject().IsDestroyRequested()) Destroy(&GetGameObject());
}

}  // namespace vex
