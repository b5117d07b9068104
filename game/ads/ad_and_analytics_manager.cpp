/*
 * Answers requests for ads at named placements by counting them, checking the settings and passing
 * those that are due to the ad network. An interstitial request goes through ShowInterstitial,
 * IsPlacementEnabled and TransitionEnabled; its counter is raised before the check and cleared
 * once it passes. A rewarded request waits in pendingReward_ until GrantReward takes it. A return
 * to the app leads from OnApplicationPause to a delayed app-open check. Splash and rate-us counts
 * are kept in the key-value store, the other ad counters in the hub object.
 */
#include "game/ads/ad_and_analytics_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/services/app_interruption.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/ads/cross_promo_data.hpp"
#include "game/ads/message_panel.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "game/data/selection/level_catalog.hpp"

namespace vex {

using AdManagers::AdNetworkManager;

namespace {

constexpr float kMessageDelaySeconds = 0.2f;
constexpr float kAppOpenDelaySeconds = 0.15f;
constexpr float kAppOpenSuspendSeconds = 3.f;
constexpr int kMenuSceneIndex = 1;

// The lambda runs when this constant is initialised; the bool exists to make that happen. The
// values have to match the initialisers in the class, such as 1 for FreeRevivesUsed and 500 for
// reviveCoinPrice, or a reset would leave another state than a fresh start.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    AdAndAnalyticsManager::Instance = nullptr;
    AdAndAnalyticsManager::AnalyticsReady = false;
    AdAndAnalyticsManager::RemoteConfigReady = false;
    AdAndAnalyticsManager::SplashInterstitialDone = false;
    AdAndAnalyticsManager::AppOpenAllowed = true;
    AdAndAnalyticsManager::RateUsDue = false;
    AdAndAnalyticsManager::FreeRevivesUsed = 1;
    AdAndAnalyticsManager::reviveCoinPrice = 500;
    AdAndAnalyticsManager::reviveOfferMode = 3;
    AdAndAnalyticsManager::appOpenAdComing.Clear();
    AdAndAnalyticsManager::AdNetworkName.clear();
    AdAndAnalyticsManager::LastButtonName.clear();
    AdAndAnalyticsManager::PrivacyPolicyLink.clear();
    AdAndAnalyticsManager::MoreGamesLink.clear();
  });
  return true;
}();

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}

bool Online() {
  return Reachability::IsReachable();
}

AdNetworkManager* Network() {
  return AdNetworkManager::instance;
}

std::int32_t CompletedCareerLevels() {
  return Store().GetInt(AdTexts::kCompletedCareerLevels);
}

// A transition without a label of its own is reported under its settings key.
std::string_view PlacementLabel(AdTransition transition) {
  const TransitionInfo& info = InfoOf(transition);
  return info.ownLabel.empty() ? AdKeys::Transition(transition) : info.ownLabel;
}

// Decides the size in ShowBanner: a square placement missing from this list would be shown as an
// adaptive banner.
bool IsSquare(BannerPlacement placement) {
  return placement == BannerPlacement::Win_SqBan || placement == BannerPlacement::Fail_SqBan ||
         placement == BannerPlacement::Revive_SqBan;
}

// Menu and display scenes hold no race run.
bool IsMenuScene() {
  const int index = Scene::Active().GetBuildIndex();
  return index == 0 || index == kMenuSceneIndex || index == 8;
}

}  // namespace

void AdAndAnalyticsManager::Awake() {
  // A later copy destroys its whole game object and returns before it takes over Instance or adds
  // a second loader.
  if (Instance && Instance != this) {
    Destroy(&GetGameObject());
    return;
  }
  Instance = this;
  Scene::DontDestroyOnLoad(GetGameObject());
  crossPromoDataLoader_ = GetGameObject().AddComponent<CrossPromo::FileLoader>();
}

std::string AdAndAnalyticsManager::PrivacyPolicyAddress() {
  return PrivacyPolicyLink.empty() ? std::string(AdTexts::kPrivacyPolicyAddress)
                                   : PrivacyPolicyLink;
}

void AdAndAnalyticsManager::Start() {
  // A copy rejected in Awake must not start the services a second time.
  if (Instance != this) return;
  InitializeAnalytics();
  InitializeAds();
}

void AdAndAnalyticsManager::OnDestroy() {
  // The test keeps a rejected copy from clearing the pointer to the hub that stays.
  if (Instance == this) Instance = nullptr;
}

// Finds the kind of placement from its key: banner master, app-open, a named banner, then a
// transition; an unknown key is refused. The question is not free of effects, because a transition
// key can lead TransitionEnabled to write SceneLoader::HoldSceneActivation.
bool AdAndAnalyticsManager::IsPlacementEnabled(std::string_view key) {
  const AdSettings& s = AdSettings::Current();
  if (!Online() || !s.AdsEnabled) return false;
  if (key == AdKeys::kBannerMaster) return s.BannersEnabled;
  if (key == AdKeys::kAppOpen) return appOpenCounter_ >= s.AppOpenEvery && s.AppOpenEnabled;
  if (const std::optional<BannerPlacement> banner = BannerPlacementFromName(key)) {
    if (*banner == BannerPlacement::Revive_SqBan) {
      return reviveSquareBannerCounter_ >= s.ReviveSqBanEvery && s.Banner(*banner);
    }
    return s.Banner(*banner);
  }
  for (int i = 0; i < kAdTransitionCount; ++i) {
    const auto transition = static_cast<AdTransition>(i);
    if (AdKeys::Transition(transition) == key) return TransitionEnabled(transition);
  }
  return false;
}

// Tells whether the count has reached the rule's interval, without raising or clearing it. The
// caller has to count the request first.
bool AdAndAnalyticsManager::TransitionEnabled(AdTransition transition) {
  const AdSettings& s = AdSettings::Current();
  const TransitionInfo& info = InfoOf(transition);
  const PlacementRule& rule = s.Rule(transition);
  if (!info.counted) return false;
  if (transition == AdTransition::Splash2Home) {
    return Store().GetInt(AdTexts::kSplashCounter) >= rule.every && rule.enabled;
  }
  // The level being played counts as well: with a minimum of 5, three completed levels give 4 and
  // are refused, four give 5 and pass. A refusal here leaves HoldSceneActivation as it was.
  if (info.levelGate && CompletedCareerLevels() + 1 < s.EndOfRunMinLevels) return false;
  const bool due =
      transitionCounters_[static_cast<std::size_t>(transition)] >= rule.every && rule.enabled;
  // Written for false as well as true, so a request that isn't due also releases a hold left by an
  // earlier one.
  if (info.holdsScene) SceneLoader::HoldSceneActivation = due;
  return due;
}

// True means that the request was due and its count was used up, not that an ad appeared. With an
// interval of 3, the first two requests return false and the third returns true.
bool AdAndAnalyticsManager::ShowInterstitial(AdTransition transition) {
  const int index = static_cast<int>(transition);
  if (index < 0 || index >= kAdTransitionCount) return false;
  if (transition == AdTransition::Splash2Home) return ShowSplashInterstitial();
  if (!InfoOf(transition).counted) return false;
  std::int32_t& counter = transitionCounters_[static_cast<std::size_t>(index)];
  // Counted before the check, so requests made offline or with ads off still add up, and the next
  // allowed one may be due at once. The bound avoids signed overflow.
  if (counter < INT32_MAX) ++counter;
  if (!IsPlacementEnabled(AdKeys::Transition(transition))) return false;
  counter = 0;
  if (AdNetworkManager* network = Network()) {
    network->ShowInterstitialAd(InfoOf(transition).kind, std::string(PlacementLabel(transition)));
  }
  return true;
}

// The splash count is stored rather than held in memory, so it carries over from one launch to the
// next. The raised value must be written before the check, because TransitionEnabled reads it back
// from the store.
bool AdAndAnalyticsManager::ShowSplashInterstitial() {
  const std::int32_t launches = Store().GetInt(AdTexts::kSplashCounter);
  Store().SetInt(AdTexts::kSplashCounter, launches < INT32_MAX ? launches + 1 : launches);
  const std::string_view key = AdKeys::Transition(AdTransition::Splash2Home);
  if (!IsPlacementEnabled(key)) return false;
  Store().SetInt(AdTexts::kSplashCounter, 0);
  if (AdNetworkManager* network = Network()) {
    network->ShowInterstitialAd(InterstitialKind::Splash, std::string(key));
  }
  return true;
}

void AdAndAnalyticsManager::PreloadWinFailInterstitial() {
  const AdSettings& s = AdSettings::Current();
  // Tests the settings directly instead of asking IsPlacementEnabled, so preloading doesn't depend
  // on the counter and can't change HoldSceneActivation.
  if (!Online() || !s.AdsEnabled || !s.Rule(AdTransition::Play2Win_Levels).enabled) return;
  if (AdNetworkManager* network = Network()) {
    network->LoadInterstitial(InterstitialKind::WinFail,
                              std::string(AdKeys::Transition(AdTransition::Play2Win_Levels)));
  }
}

void AdAndAnalyticsManager::ShowBanner(BannerPlacement placement) {
  const int index = static_cast<int>(placement);
  if (index < 0 || index >= kBannerPlacementCount) return;
  const BannerSize size = IsSquare(placement) ? BannerSize::MediumRectangle : BannerSize::Adaptive;
  // The old banner of this size goes first, so a refused placement leaves none of the previous
  // screen's behind. The other size is untouched.
  HideBanner(size);
  // BannersEnabled is tested here because IsPlacementEnabled consults it only for the master key.
  if (!AdSettings::Current().BannersEnabled || !IsPlacementEnabled(AdKeys::Banner(placement))) {
    return;
  }
  if (AdNetworkManager* network = Network()) {
    network->ShowBannerAd(size, std::string(BannerPlacementName(placement)));
  }
}

void AdAndAnalyticsManager::HideBanner(BannerSize size) {
  if (AdNetworkManager* network = Network()) network->HideBannerAd(size);
}

void AdAndAnalyticsManager::HideBanners() {
  if (AdNetworkManager* network = Network()) network->HideAllBanners();
}

bool AdAndAnalyticsManager::HasBanner(BannerSize size) const {
  const AdNetworkManager* network = Network();
  return network && network->CanShowBanner(size);
}

bool AdAndAnalyticsManager::BannerGamePlay() {
  const AdSettings& s = AdSettings::Current();
  return s.AdsEnabled && s.BannersEnabled &&
         IsPlacementEnabled(AdKeys::Banner(BannerPlacement::BannerGamePlay));
}

void AdAndAnalyticsManager::ShowResultBanners() {
  if (!AdResultsScreen::Current() || !AdNetworkManager::isDisplaySquareBanner) return;
  if (Store().GetInt(AdTexts::kFailResultShown) == 1) {
    ShowBanner(BannerPlacement::Fail_SqBan);
    // The square and the adaptive banner have different sizes, so this second call doesn't hide
    // the first one.
    ShowBanner(BannerPlacement::BannerResult);
  }
  // RateUsDue holds the answer of the last IsRateUsDue call, so that decision has to be made
  // before the win banners are asked for.
  if (Store().GetInt(AdTexts::kWinResultShown) == 1 && !RateUsDue) {
    ShowBanner(BannerPlacement::Win_SqBan);
    ShowBanner(BannerPlacement::BannerResult);
  }
}

void AdAndAnalyticsManager::RequestRewardedAd(const RewardTag& tag) {
  RequestRewardedAd(tag.rewardType);
}

void AdAndAnalyticsManager::RequestRewardedAd(RewardType type) {
  const AdSettings& s = AdSettings::Current();
  if (s.AdsEnabled) {
    // Set before the connection test, so the request stays pending even when it ends in the
    // no-connection message. A newer request replaces it.
    pendingReward_ = type;
    if (!Online()) {
      ShowMessage(std::string(AdTexts::kNoConnection));
      return;
    }
    if (s.RewardedEnabled) {
      if (AdNetworkManager* network = Network()) {
        network->ShowRewardedAd(type == RewardType::Revive ? RewardedKind::Revive
                                                           : RewardedKind::Default);
      }
      return;
    }
  }
  ShowMessage(std::string(AdTexts::kAdUnavailable));
}

void AdAndAnalyticsManager::GrantReward(AdKind /*ignored*/) {
  // Taken before the handler runs, so a reward is paid once even if the handler asks again.
  const RewardType reward = std::exchange(pendingReward_, RewardType::None);
  if (RewardedAdsManager* rewards = RewardedAdsManager::instance) {
    rewards->Grant(reward, AdSettings::Current().RewardCash);
  } else if (reward != RewardType::None) {
    Log::Warning("Reward {} dropped: no reward handler in this scene", RewardTypeName(reward));
  }
}

void AdAndAnalyticsManager::ShowMessage(std::string text) {
  StartRoutine(ShowMessageAfterDelay(std::move(text)));
}

// The text is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's string.
Routine AdAndAnalyticsManager::ShowMessageAfterDelay(std::string text) {
  co_await WaitRealSeconds{kMessageDelaySeconds};
  Log::Info("Message: {}", text);
  // Copied before the move below; the warning reads this copy.
  lastMessage_ = text;
  // The hub outlives the scenes: the panel is the one of the scene open now.
  if (MessagePanel* panel = FindObjectOfType<MessagePanel>(true)) {
    panel->Show(std::move(text));
  } else {
    Log::Warning("No message panel in this scene for: {}", lastMessage_);
  }
}

void AdAndAnalyticsManager::SuspendAppOpen() {
  AppOpenAllowed = false;
  StartRoutine(ReallowAppOpen());
}

Routine AdAndAnalyticsManager::ReallowAppOpen() {
  co_await WaitSeconds{kAppOpenSuspendSeconds};
  AppOpenAllowed = true;
}

void AdAndAnalyticsManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Our own full-screen screens (an ad, the permission dialog) pause the game as a phone
    // does; their end is no return to the app and must not bring an app-open ad.
    pausedByOwnScreen_ = AppInterruption::Count() > 0;
    return;
  }
  // The exchange clears the mark, so it cancels one resume and not the next.
  if (std::exchange(pausedByOwnScreen_, false)) return;
  AdNetworkManager::DummycanShowAppOpenAd = true;
  StartRoutine(AppOpenAfterResume());
}

Routine AdAndAnalyticsManager::AppOpenAfterResume() {
  co_await WaitRealSeconds{kAppOpenDelaySeconds};
  if (RemoteConfigReady && AppOpenAllowed) {
    // Counted before IsPlacementEnabled compares it with AppOpenEvery. With an interval of 2, the
    // first counted return shows nothing and the second is due. Returns while app-open ads are
    // suspended aren't counted.
    if (appOpenCounter_ < INT32_MAX) ++appOpenCounter_;
    if (IsPlacementEnabled(AdKeys::kAppOpen)) {
      appOpenCounter_ = 0;
      if (!IsMenuScene()) appOpenAdComing.Raise();
      if (AdNetworkManager* network = Network()) {
        network->ShowAppOpenAd();
        co_return;
      }
    }
  }
  // Every path that shows no app-open ad lets the revive countdown go on.
  AdNetworkManager::DummycanShowAppOpenAd = false;
}

// Changes stored state on each call, so ask once per result. With a first level of 5 and an
// interval of 3, it is due at exactly 5 completed levels, then on every third later call.
bool AdAndAnalyticsManager::IsRateUsDue() {
  const AdSettings& s = AdSettings::Current();
  RateUsDue = false;
  if (!s.RateUsEnabled) return false;
  if (CompletedCareerLevels() == s.RateUsFirstLevel) {
    Store().SetInt(AdTexts::kRateUsCounter, 0);
    RateUsDue = true;
    // Remembers that the first prompt came; without this mark the branch below never starts
    // counting.
    Store().SetInt(AdTexts::kRateUsStarted, 1);
  } else if (Store().GetInt(AdTexts::kRateUsStarted) == 1) {
    std::int32_t progress = Store().GetInt(AdTexts::kRateUsCounter);
    if (progress < INT32_MAX) ++progress;
    Store().SetInt(AdTexts::kRateUsCounter, progress);
    if (progress >= s.RateUsEvery) {
      Store().SetInt(AdTexts::kRateUsCounter, 0);
      RateUsDue = true;
    }
  }
  return RateUsDue;
}

// A true answer under a limited setting uses up one revive, so don't call it merely to look.
bool AdAndAnalyticsManager::IsFreeReviveDue() {
  const AdSettings& s = AdSettings::Current();
  const LevelDefinition* level = LevelCatalog::Instance().SelectedCareerLevel();
  if (!level) return false;
  if (s.FreeReviveEnabled == 0) return false;
  // Zero means no level limit; with 10, level 10 still qualifies and level 11 doesn't.
  if (s.FreeReviveMaxLevel != 0 && level->number > s.FreeReviveMaxLevel) return false;
  if (s.FreeReviveUses == 0) return true;
  // FreeRevivesUsed starts at 1, so it is the number of the next revive: with 2 uses, the calls
  // compare 1, 2 and 3, and the third is refused.
  if (s.FreeReviveUses >= FreeRevivesUsed) {
    ++FreeRevivesUsed;
    return true;
  }
  return false;
}

}  // namespace vex
