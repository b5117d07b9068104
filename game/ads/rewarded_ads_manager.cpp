/*
 * Asks for rewarded ads on behalf of the scene's buttons and pays out what a watched ad earned.
 * Requests go out through the ad hub with a RewardTag; the reward comes back through Grant, which
 * picks the handler by type. The handlers reach the scene through pointers that may be null:
 * targets, the revive screen, the current cash animation and the current results screen. The
 * class-wide pointers among them are cleared together by a registered reset.
 */
#include "game/ads/rewarded_ads_manager.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/services/device.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/race/results/completion_marks.hpp"

namespace vex {

namespace {

// A local static is built on first use, so a screen or the reset can reach it whatever the order
// in which files are initialised.
Ref<AdResultsScreen>& LatestResultsScreen() {
  static Ref<AdResultsScreen> latest;
  return latest;
}

}  // namespace

AdResultsScreen* AdResultsScreen::Current() {
  return LatestResultsScreen().Get();
}

void AdResultsScreen::BecomeCurrent() {
  LatestResultsScreen() = this;
}
namespace {

constexpr float kReviveDelaySeconds = 0.1f;
constexpr float kPlayInfiniteDelaySeconds = 0.1f;
constexpr int kMenuSceneIndex = 1;
constexpr int kNitroChargesPerAd = 2;
constexpr std::string_view kStorePrefix = "market://details?id=";

// The lambda runs while the program's statics are initialised, which registers the reset without
// any call from outside; the bool exists only to trigger it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    RewardedAdsManager::instance = nullptr;
    CashRewardAnimation::current = nullptr;
    LatestResultsScreen() = nullptr;
  });
  return true;
}();

void Request(const RewardTag& tag) {
  // Without a hub the request is dropped and no reward follows.
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->RequestRewardedAd(tag);
}

}  // namespace

void RewardedAdsManager::Awake() {
  instance = this;
}

void RewardedAdsManager::OnDestroy() {
  // When scenes change, the new copy may wake before the old one is destroyed; the check keeps the
  // old one from clearing the new one's pointer.
  if (instance == this) instance = nullptr;
}

void RewardedAdsManager::WatchRewardedAd(const RewardTag& tag) {
  Request(tag);
}
void RewardedAdsManager::WatchReviveAD(const RewardTag& tag) {
  Request(tag);
}
void RewardedAdsManager::WatchAd_InfiniteMode(const RewardTag& tag) {
  Request(tag);
}

void RewardedAdsManager::RateUsButton() {
  // Turned off before the store opens, since coming back from it looks like any other return to
  // the game.
  AdAndAnalyticsManager::AppOpenAllowed = false;
  // The rating is answered for the end screens' prompt and the home menu's rate-us entry.
  CompletionMarks::MarkRated(0);
  KeyValueStore::Instance().SetInt(AdTexts::kRated, 1);
  UrlOpener::Open(std::string(kStorePrefix) + Device::ApplicationIdentifier());
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->SuspendAppOpen();
    // The two banners belong to the results screen, so a rating given from the home menu shows
    // neither.
    if (AdResultsScreen::Current()) {
      hub->ShowBanner(BannerPlacement::BannerResult);
      hub->ShowBanner(BannerPlacement::Win_SqBan);
    }
  }
}

void RewardedAdsManager::Grant(RewardType type, int cashAmount) {
  Log::Info("Reward: {}", RewardTypeName(type));
  switch (type) {
    case RewardType::Cash:
      GrantCash(cashAmount);
      break;
    case RewardType::GameOver:
      DoubleRunRewards();
      break;
    case RewardType::Nitro:
      GrantRaceNitro();
      break;
    case RewardType::NitroMenu:
      GrantMenuNitro();
      break;
    case RewardType::Engine:
      EngineUpgrade();
      break;
    case RewardType::Brake:
      BrakeUpgrade();
      break;
    case RewardType::Handling:
      HandlingUpgrade();
      break;
    case RewardType::Revive:
      GrantRevive();
      break;
    case RewardType::PlayInfinite:
      GrantPlayInfinite();
      break;
    default:
      break;  // None, SkipLevel, LevelUp, DailyReward and Gold pay nothing here
  }
}

void RewardedAdsManager::GrantCash(int amount) {
  // The amount can come from a remote value, so it is bounded on both sides: 2,500,000 pays
  // 1,000,000 and -50 pays 0.
  const int cash = std::clamp(amount, 0, kCashRewardCap);
  // Three ways to pay, tried in turn: the current animation, the scene's targets, then the stored
  // coins directly. The first that takes the amount ends the method, since going on would pay the
  // same ad twice.
  if (CashRewardAnimation* coins = CashRewardAnimation::current) {
    coins->PlayCashReward(cash);
    return;
  }
  if (targets && targets->PlayCashReward(cash)) return;
  // No animation in this scene: the watched ad still pays, without the flight.
  PlayerProgress& progress = PlayerProgress::Instance();
  // Added in 64 bits because the sum can pass the int range: 2,147,000,000 coins plus 1,000,000 is
  // 2,148,000,000, which is stored as 2,147,483,647 instead of wrapping to a negative balance.
  const long long total = static_cast<long long>(progress.GetCoins()) + cash;
  progress.SetCoins(static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
}

void RewardedAdsManager::GrantRaceNitro() {
  if (!targets) return;
  // The target adds one charge per call, so the loop makes two calls, and the run resumes only
  // once both are in.
  for (int i = 0; i < kNitroChargesPerAd; ++i) targets->AddRaceNitroCharge();
  targets->ResumeRun();
}

void RewardedAdsManager::GrantMenuNitro() {
  if (!targets) return;
  // The scene's build index picks the card: index 1 starts the animation from card 13, any other
  // scene from card 2.
  const bool menu = Scene::Active().GetBuildIndex() == kMenuSceneIndex;
  targets->AddMenuNitro(kNitroChargesPerAd, menu ? kMenuShopCard : kOtherShopCard);
}

void RewardedAdsManager::DoubleRunRewards() {
  if (AdResultsScreen* end = AdResultsScreen::Current()) end->DoubleRewards();
}

void RewardedAdsManager::EngineUpgrade() {
  if (targets) targets->GrantEngineUpgrade();
}

void RewardedAdsManager::BrakeUpgrade() {
  if (targets) targets->GrantBrakeUpgrade();
}

void RewardedAdsManager::HandlingUpgrade() {
  if (targets) targets->GrantHandlingUpgrade();
}

void RewardedAdsManager::GrantRevive() {
  StartRoutine(ReviveAfterDelay());
}

Routine RewardedAdsManager::ReviveAfterDelay() {
  co_await WaitRealSeconds{kReviveDelaySeconds};
  // Both pointers are read after the wait, not before it, so they reflect the scene as it is when
  // the revive happens.
  if (uIGameOverContinue) uIGameOverContinue->ReviveGame();
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->HideBanner(BannerSize::MediumRectangle);
  }
}

void RewardedAdsManager::GrantPlayInfinite() {
  StartRoutine(PlayInfiniteDelay());
}

Routine RewardedAdsManager::PlayInfiniteDelay() {
  co_await WaitSeconds{kPlayInfiniteDelaySeconds};
}

void RewardedAdsManager::RegisterHandlers() {
  HandlerRegistry::Register<RewardedAdsManager>("RewardedAdsManager", "RateUsButton",
                                                &RewardedAdsManager::RateUsButton);
  // A rewarded-ad button carries the tag of its reward and asks for the ad through it.
  HandlerRegistry::Register("RewardTag", "WatchRewardedAd",
                            [](Component& target, std::string_view) {
                              if (RewardedAdsManager* ads = RewardedAdsManager::instance) {
                                // The cast relies on this handler being bound under the RewardTag
                                // name, so the target has to be that component.
                                ads->WatchRewardedAd(static_cast<RewardTag&>(target));
                              }
                            });
}

}  // namespace vex
