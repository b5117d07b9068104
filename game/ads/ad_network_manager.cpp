/*
 * Requests, shows and reports rewarded, interstitial, banner and app-open ads for one network,
 * from a single object kept across scenes. Start-up runs from Awake through InitializeAdNetwork,
 * where consent is asked, to InitializeAds; the load methods do not check _isInitialized
 * themselves, so that order is the caller's to keep. A full-screen request either shows the ad
 * already in its slot or loads one, stores it, attaches its event handlers and shows it from the
 * load callback. AdTimer's overlay stands for the player's wait, and rewarded and app-open ads are
 * shown only while it exists. Hub::AppOpenAllowed, RewardShowed, DummycanShowAppOpenAd and
 * Hub::SplashInterstitialDone carry the outcome to the rest of the game, so failure paths matter
 * as much as successful ones.
 */
#include "game/ads/ad_network_manager.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/services/banner_view.hpp"
#include "engine/services/full_screen_ad.hpp"
#include "engine/services/mobile_ads.hpp"
#include "engine/services/progression_analytics.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_timer.hpp"
#include "game/ads/consent_requester.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/menu/scene_loader.hpp"

namespace vex::AdManagers {
namespace {

using Hub = AdAndAnalyticsManager;

// Build index of the launch scene. A splash interstitial that becomes ready under any other index
// is dropped instead of shown.
constexpr int kFirstScene = 0;
constexpr int kMenuSceneIndex = 1;
// Delay between the end of a full-screen ad and AppOpenAllowed turning true again. It is waited
// with WaitRealSeconds, whereas the constant below goes through WaitSeconds, so the two are not
// measured by the same kind of wait.
constexpr float kAppOpenAgainSeconds = 1.f;
constexpr float kAppOpenFlagSeconds = 2.f;
constexpr const char* kLoadingText = "Loading ad...";

// Built-in unit ids: production, and the test ids of test mode.
const AdIDs kProductionIds{"vex-prod-app-open",
                           "vex-prod-rewarded",
                           "vex-prod-rewarded-revive",
                           "vex-prod-interstitial",
                           "vex-prod-interstitial-splash",
                           "vex-prod-interstitial-winfail",
                           "vex-prod-banner",
                           "vex-prod-banner-mrec"};
constexpr const char* kProductionStandardBanner = "vex-prod-banner";
constexpr const char* kTestAppOpen = "vex-test-app-open";
constexpr const char* kTestRewarded = "vex-test-rewarded";
constexpr const char* kTestInterstitial = "vex-test-interstitial";
constexpr const char* kTestBanner = "vex-test-banner";
constexpr const char* kTestDevices[] = {"vex-test-device-1", "vex-test-device-2"};

// Exists for its side effect: initialising the constant registers the reset while static objects
// are being set up, and the bool merely gives the lambda something to fill. Statics outlive the
// object, so they must be put back here and not in OnDestroy.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    AdNetworkManager::instance = nullptr;
    AdNetworkManager::_isInitialized = false;
    AdNetworkManager::RewardShowed = false;
    AdNetworkManager::isDisplaySquareBanner = false;
    AdNetworkManager::DummycanShowAppOpenAd = false;
  });
  return true;
}();

// Asks for the active scene at each call. Ad callbacks can arrive after a scene change, so a
// result remembered from the time of the request could be stale.
bool InMenuScene() {
  return Scene::Active().GetBuildIndex() == kMenuSceneIndex;
}

// Null means no overlay is up. Callers read that as a state of its own: the player is no longer
// waiting, or never was.
AdTimer* Overlay() {
  return AdTimer::instance;
}

void SetOverlayText(std::string text) {
  if (AdTimer* overlay = Overlay()) overlay->SetDebugText(std::move(text));
}

// Failed() is how this code ends the overlay in all cases, including just before a successful show
// and after an ad is closed. Without an overlay it does nothing, so handlers may call it
// unconditionally.
void CloseOverlay() {
  if (AdTimer* overlay = Overlay()) overlay->Failed();
}

// Does nothing in the menu scene, and tolerates a missing rewards manager or missing targets, so
// the end-of-ad paths can call it without knowing which scene they landed in.
void ReenableRaceNitro() {
  if (InMenuScene()) return;
  if (RewardedAdsManager* rewards = RewardedAdsManager::instance) {
    if (rewards->targets) rewards->targets->ReenableRaceNitro();
  }
}

// A held scene waits for the overlay; an ad served without one releases the hold itself.
void ReleaseHoldWithoutOverlay() {
  if (!Overlay() && SceneLoader::HoldSceneActivation) SceneLoader::ReleaseActivationHold();
}

std::string UnitOr(const std::string& value, const std::string& builtIn) {
  return value.empty() ? builtIn : value;
}

}  // namespace

void AdNetworkManager::Awake() {
  Hub::AdNetworkName = std::string(kNetworkName);
  // A second copy removes its whole game object and leaves before touching instance or its ids, so
  // the first one stays in charge.
  if (instance && instance != this) {
    Destroy(&GetGameObject());
    return;
  }
  instance = this;
  ids_ = kProductionIds;
  ids_.appOpenAdId = kTestAppOpen;
  standardIdBannerAd_ = kProductionStandardBanner;
  Scene::DontDestroyOnLoad(GetGameObject());
}

void AdNetworkManager::OnDestroy() {
  // The comparison matters for a duplicate rejected in Awake: its destruction must not clear the
  // pointer to the surviving manager.
  if (instance == this) instance = nullptr;
}

// Applies the SDK settings before any path that can reach MobileAds::Initialize, so the network
// starts with the pause behaviour and test devices already set.
void AdNetworkManager::InitializeAdNetwork() {
  RequestConfiguration configuration;
  configuration.testDeviceIds.assign(std::begin(kTestDevices), std::end(kTestDevices));
  MobileAds::SetPausesAppWhileFullScreen(true);
  MobileAds::SetRequestConfiguration(configuration);
  if (!Reachability::IsReachable()) {
    InitializeAds();
    return;
  }
  // Consent that already allows ads starts the network at once, and the request below still runs
  // to refresh it. InitializeAds can therefore be called twice in one launch; its guard absorbs
  // the second call.
  if (ConsentRequester::CanRequestAds()) InitializeAds();
  Ref<AdNetworkManager> self(this);
  ConsentRequester::RequestConsent([self](std::optional<std::string> error) {
    // An error does not end the matter: CanRequestAds is asked again regardless, since an earlier
    // answer may still permit ads.
    if (error) Log::Error("Consent: {}", *error);
    if (ConsentRequester::CanRequestAds()) {
      if (AdNetworkManager* network = self.Get()) network->InitializeAds();
    }
  });
}

// Starts the network at most once at a time. initialising_ covers the gap between the call and its
// callback, and _isInitialized takes over after success. A callback without a status clears the
// first and leaves the second false, so a later call can try again.
void AdNetworkManager::InitializeAds() {
  if (_isInitialized || initialising_) return;
  initialising_ = true;
  Log::Info("Ads: starting the network at {:.2f} s", Time::ScaledTime());
  Ref<AdNetworkManager> self(this);
  MobileAds::Initialize([self](std::optional<InitializationStatus> status) {
    AdNetworkManager* network = self.Get();
    // initialising_ belongs to the object and is touched only if that still exists, while the
    // static _isInitialized below is set either way.
    if (network) network->initialising_ = false;
    if (!status) {
      Log::Error("Ads: the network started without a status");
      return;
    }
    for (const auto& [name, adapter] : status->adapters) {
      Log::Info("Ads: adapter {} {}", name,
                adapter.state == AdapterState::Ready ? "ready" : "not ready");
    }
    Log::Info("Ads: network ready at {:.2f} s", Time::ScaledTime());
    _isInitialized = true;
  });
}

// Chooses the ids for later loads; ads already loaded keep the unit they were requested with. Test
// mode ignores the JSON. Otherwise single fields override the built-in set:
// {"defaultRewardedAdID":"x","mRecBannerAdID":""} gives "x" for the default rewarded ad, while the
// rectangle banner stays "vex-prod-banner-mrec" and the other ids stay built-in.
void AdNetworkManager::SetIDs(bool testMode, std::string_view idsJson) {
  if (testMode) {
    ids_.appOpenAdId = kTestAppOpen;
    ids_.defaultRewardedAdID = ids_.reviveRewardedAdID = kTestRewarded;
    ids_.defaultInterstitialAdID = ids_.splashInterstitialAdID = ids_.winFailInterstitialAdID =
        kTestInterstitial;
    ids_.adaptiveBannerAdID = ids_.mRecBannerAdID = kTestBanner;
    return;
  }
  // Resetting before parsing drops ids from an earlier call or from test mode, so unreadable JSON
  // leaves a complete production set and not a mixture.
  ids_ = kProductionIds;
  const auto fields = JsonRecord::ReadTextMap(idsJson);
  if (!fields) {
    // Empty text counts as no ids supplied and falls back silently; only text that is present but
    // unreadable earns a warning.
    if (!idsJson.empty()) Log::Warning("Ads: the unit ids are no JSON object; keeping built-ins");
    return;
  }
  // An absent or empty id keeps the built-in one.
  auto take = [&](const char* name, std::string& id) {
    const auto found = fields->find(name);
    if (found != fields->end()) id = UnitOr(found->second, id);
  };
  take("appOpenAdId", ids_.appOpenAdId);
  take("defaultRewardedAdID", ids_.defaultRewardedAdID);
  take("reviveRewardedAdID", ids_.reviveRewardedAdID);
  take("defaultInterstitialAdID", ids_.defaultInterstitialAdID);
  take("splashInterstitialAdID", ids_.splashInterstitialAdID);
  take("winFailInterstitialAdID", ids_.winFailInterstitialAdID);
  take("adaptiveBannerAdID", ids_.adaptiveBannerAdID);
  take("mRecBannerAdID", ids_.mRecBannerAdID);
}

// Returns the slot by reference so that callers can reset or replace it. Every kind other than
// Revive shares the default slot, and RewardedIdFor must split the kinds the same way, or an ad
// would be stored under one kind and requested with the id of another.
std::shared_ptr<RewardedAd>& AdNetworkManager::RewardedFor(RewardedKind kind) {
  return kind == RewardedKind::Revive ? reviveRewardedAd_ : rewardedAd_;
}

const std::shared_ptr<RewardedAd>& AdNetworkManager::RewardedSlot(RewardedKind kind) const {
  return kind == RewardedKind::Revive ? reviveRewardedAd_ : rewardedAd_;
}

std::string& AdNetworkManager::RewardedIdFor(RewardedKind kind) {
  return kind == RewardedKind::Revive ? ids_.reviveRewardedAdID : ids_.defaultRewardedAdID;
}

// Kinds other than Splash and WinFail fall through to the default slot; InterstitialIdFor follows
// the same split and has to change together with it.
std::shared_ptr<InterstitialAd>& AdNetworkManager::InterstitialFor(InterstitialKind kind) {
  if (kind == InterstitialKind::Splash) return splashAd_;
  if (kind == InterstitialKind::WinFail) return winFailAd_;
  return defaultAd_;
}

std::string& AdNetworkManager::InterstitialIdFor(InterstitialKind kind) {
  if (kind == InterstitialKind::Splash) return ids_.splashInterstitialAdID;
  if (kind == InterstitialKind::WinFail) return ids_.winFailInterstitialAdID;
  return ids_.defaultInterstitialAdID;
}

// Any size that is not MediumRectangle or Adaptive, None included, maps to the standard slot.
// Callers for which None means "no banner" must test for it first.
std::shared_ptr<BannerView>& AdNetworkManager::BannerFor(BannerSize size) {
  if (size == BannerSize::MediumRectangle) return mediumRectangleBanner_;
  if (size == BannerSize::Adaptive) return adaptiveBanner_;
  return standardBanner_;
}

// Must map sizes exactly as BannerFor does: ShowBannerAd checks a slot through this one and then
// dereferences it through the other.
const std::shared_ptr<BannerView>& AdNetworkManager::Banner(BannerSize size) const {
  if (size == BannerSize::MediumRectangle) return mediumRectangleBanner_;
  if (size == BannerSize::Adaptive) return adaptiveBanner_;
  return standardBanner_;
}

// Rewarded ads.

void AdNetworkManager::ShowRewardedAd(RewardedKind kind) {
  LoadRewardedAd(kind);
}

// Serves one rewarded request from start to finish. If the player stops waiting before a load
// ends, the arriving ad is stored but not shown; the next request of that kind finds CanShowAd
// true and shows it without another load.
void AdNetworkManager::LoadRewardedAd(RewardedKind kind) {
  // Raised at the request, before any ad is known to exist. The failure paths lower it again
  // outside the menu scene.
  RewardShowed = true;
  Hub::AppOpenAllowed = false;
  // Comes before the check for a ready ad because ShowLoadedRewardedAd refuses to show without an
  // overlay, even when nothing has to be loaded.
  AdTimer::Create();
  std::shared_ptr<RewardedAd>& slot = RewardedFor(kind);
  if (slot && slot->CanShowAd()) {
    ShowLoadedRewardedAd(slot, kind);
    return;
  }
  // Reached with a filled slot only when that ad can no longer show. It is destroyed explicitly
  // before the pointer is dropped, and the slot stays empty until the load succeeds.
  if (slot) {
    Log::Info("Ads: destroying the old {} rewarded ad", RewardedKindName(kind));
    slot->Destroy();
    slot.reset();
  }
  Log::Info("Ads: loading the {} rewarded ad", RewardedKindName(kind));
  SetOverlayText(kLoadingText);
  // Copied so that a failure is reported under the id that was really requested, even if SetIDs
  // changes the ids while the load is pending.
  const std::string unit = RewardedIdFor(kind);
  Ref<AdNetworkManager> self(this);
  RewardedAd::Load(
      unit, {}, [self, kind, unit](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        AdNetworkManager* network = self.Get();
        if (!network) return;
        // The missing ad decides failure, not the error, which may be missing too; the fallback
        // text covers that case.
        if (!ad) {
          const std::string message = error ? error->message : "no ad and no error";
          Log::Error("Ads: rewarded load failed: {}", message);
          Hub::LogAdLoadFailed(AdFormat::Rewarded, unit, RewardedKindName(kind), message);
          CloseOverlay();
          // No ad will come: the request ends as a failed show does.
          network->EndRewardedWithoutAd();
          return;
        }
        network->RewardedFor(kind) = ad;
        Log::Info("Ads: rewarded loaded ({})", ad->GetResponseInfo().responseId);
        Hub::LogAdLoaded(AdFormat::Rewarded, ad->AdUnitId(), RewardedKindName(kind));
        // Handlers are attached once, right after loading, and not when showing. An ad kept for a
        // later request would otherwise collect a second set and report each event twice.
        network->RegisterEventHandlers(*ad, kind);
        network->ShowLoadedRewardedAd(ad, kind);
      });
}

void AdNetworkManager::EndRewardedWithoutAd() {
  if (!InMenuScene()) {
    RewardShowed = false;
    ReenableRaceNitro();
  }
  // With no ad there will be no closed event, which is what normally allows app-open ads again, so
  // it has to be scheduled here.
  SetAppOpenBool(true, kAppOpenAgainSeconds);
}

void AdNetworkManager::ShowLoadedRewardedAd(const std::shared_ptr<RewardedAd>& ad,
                                            RewardedKind kind) {
  // The player's wait has ended: the ad stays for the next request of its kind.
  if (!Overlay()) return;
  // The overlay goes before the ad covers the screen; the closed handler of a rewarded ad does not
  // remove it.
  CloseOverlay();
  Ref<AdNetworkManager> self(this);
  // The grant hangs on the earned callback and not on closing, so an ad closed before that
  // callback gives nothing. The amount and type reported by the ad are only logged and do not
  // reach GrantReward.
  ad->Show([self, kind](Reward reward) {
    if (!self.Get()) return;
    if (Hub* hub = Hub::Instance) hub->GrantReward(AdKind::None);
    Log::Info("Ads: {} reward earned: {} {}", RewardedKindName(kind), reward.amount, reward.type);
  });
  ProgressionAnalytics::AddAdEvent(AdAction::Show, AdType::RewardedVideo, Hub::AdNetworkName,
                                   Hub::LastButtonName);
}

// Connects one ad to the logs and to the state that ends a request. The handlers are stored in the
// ad itself, so they hold it through a weak pointer: a captured shared pointer would make the ad
// own itself and never be freed.
void AdNetworkManager::RegisterEventHandlers(RewardedAd& ad, RewardedKind kind) {
  const std::string context(RewardedKindName(kind));
  std::weak_ptr<FullScreenAd> weak = ad.weak_from_this();
  // The value is handed on in micros, millionths of the currency unit, without scaling: a payment
  // of 0.0025 arrives as 2500 and is logged as 2500.0.
  ad.OnAdPaid.Add(this, [this, weak, context, kind](AdValue value) {
    Hub::LogAdPaid(AdFormat::Rewarded, RewardedIdFor(kind), context,
                   static_cast<double>(value.valueMicros), value.currencyCode,
                   AdValuePrecisionName(value.precision));
    if (auto ad = weak.lock()) {
      ProgressionAnalytics::RecordAdRevenue(RewardedIdFor(kind), ad->GetResponseInfo(), value);
    }
  });
  ad.OnAdImpressionRecorded.Add(this, [this, weak, context, kind] {
    if (auto ad = weak.lock()) {
      Hub::LogAdImpression(AdFormat::Rewarded, ad->AdUnitId(), context);
      // An impression carries no payment, so this call passes no value, unlike the one in the paid
      // handler.
      ProgressionAnalytics::RecordAdRevenue(RewardedIdFor(kind), ad->GetResponseInfo());
    }
  });
  ad.OnAdClicked.Add(this, [weak, context] {
    ProgressionAnalytics::AddAdEvent(AdAction::Clicked, AdType::RewardedVideo, Hub::AdNetworkName,
                                     Hub::LastButtonName);
    if (auto ad = weak.lock()) Hub::LogAdClicked(AdFormat::Rewarded, ad->AdUnitId(), context);
  });
  ad.OnAdFullScreenContentOpened.Add(this, [weak, context] {
    ProgressionAnalytics::AddAdEvent(AdAction::Open, AdType::RewardedVideo, Hub::AdNetworkName,
                                     Hub::LastButtonName);
    if (auto ad = weak.lock()) Hub::LogAdOpened(AdFormat::Rewarded, ad->AdUnitId(), context);
  });
  ad.OnAdFullScreenContentClosed.Add(this, [this, weak, context] {
    ProgressionAnalytics::AddAdEvent(AdAction::Close, AdType::RewardedVideo, Hub::AdNetworkName,
                                     Hub::LastButtonName);
    if (auto ad = weak.lock()) Hub::LogAdClosed(AdFormat::Rewarded, ad->AdUnitId(), context);
    // Closing ends the request with or without a reward: app-open ads are allowed again after the
    // delay, and the race gets its nitro back.
    SetAppOpenBool(true, kAppOpenAgainSeconds);
    ReenableRaceNitro();
  });
  ad.OnAdFullScreenContentFailed.Add(this, [weak, context](AdError error) {
    ProgressionAnalytics::AddAdEvent(AdAction::FailedShow, AdType::RewardedVideo,
                                     Hub::AdNetworkName, Hub::LastButtonName);
    CloseOverlay();
    if (!InMenuScene()) {
      RewardShowed = false;
      ReenableRaceNitro();
    }
    if (auto ad = weak.lock()) {
      Hub::LogAdShowFailed(AdFormat::Rewarded, ad->AdUnitId(), context, error.message);
    }
  });
}

// Interstitials.

void AdNetworkManager::ShowInterstitialAd(InterstitialKind kind, std::string placement) {
  LoadInterstitialAd(kind, std::move(placement), true);
}

void AdNetworkManager::LoadInterstitial(InterstitialKind kind, std::string placement) {
  LoadInterstitialAd(kind, std::move(placement), false);
}

// Shared path of preloading and showing. The show flag is captured with the request, so the
// callback of a preload stores its ad and stops there; a later show request finds it in the slot.
void AdNetworkManager::LoadInterstitialAd(InterstitialKind kind, std::string placement, bool show) {
  // A preload puts nothing on screen, so it leaves app-open ads as they were.
  if (show) Hub::AppOpenAllowed = false;
  std::shared_ptr<InterstitialAd>& slot = InterstitialFor(kind);
  if (slot && slot->CanShowAd()) {
    if (show) ShowLoadedInterstitial(slot, kind, placement);
    return;
  }
  // Placed after the ready check because a loaded interstitial needs no waiting overlay, unlike a
  // rewarded ad. The splash never creates one, as the launch screen does the waiting.
  if (show && kind != InterstitialKind::Splash) AdTimer::Create();
  if (slot) {
    slot->Destroy();
    slot.reset();
  }
  const std::string unit = InterstitialIdFor(kind);
  Ref<AdNetworkManager> self(this);
  InterstitialAd::Load(
      unit, {},
      [self, kind, placement, unit, show](std::shared_ptr<InterstitialAd> ad,
                                          std::optional<AdError> error) {
        AdNetworkManager* network = self.Get();
        if (!network) return;
        if (!ad) {
          const std::string message = error ? error->message : "no ad and no error";
          Log::Error("Ads: interstitial load failed: {}", message);
          Hub::LogAdLoadFailed(AdFormat::Interstitial, unit, placement, message);
          CloseOverlay();
          ReleaseHoldWithoutOverlay();
          // The launch screen waits for the splash ad: a splash that cannot come ends that wait.
          if (kind == InterstitialKind::Splash) Hub::SplashInterstitialDone = true;
          return;
        }
        network->InterstitialFor(kind) = ad;
        Log::Info("Ads: interstitial loaded ({})", ad->GetResponseInfo().responseId);
        Hub::LogAdLoaded(AdFormat::Interstitial, ad->AdUnitId(), placement);
        network->RegisterEventHandlers(*ad, kind, placement);
        if (show) network->ShowLoadedInterstitial(ad, kind, placement);
        ProgressionAnalytics::AddAdEvent(AdAction::Loaded, AdType::Interstitial, Hub::AdNetworkName,
                                         Hub::kDefaultPlacement);
      });
}

void AdNetworkManager::ShowLoadedInterstitial(const std::shared_ptr<InterstitialAd>& ad,
                                              InterstitialKind kind, const std::string& placement) {
  // Must be read before CloseOverlay, which may change the answer. The scene hold is released here
  // only if there was no overlay from the start; otherwise the hold is left to the overlay.
  const bool hadOverlay = Overlay() != nullptr;
  CloseOverlay();
  // Only a splash can be stale: one requested in scene 0 that is ready when the active index is 1
  // is discarded, while a default interstitial in scene 1 still shows.
  const bool staleSplash =
      kind == InterstitialKind::Splash && Scene::Active().GetBuildIndex() != kFirstScene;
  Hub::AppOpenAllowed = false;
  ProgressionAnalytics::AddAdEvent(AdAction::Show, AdType::Interstitial, Hub::AdNetworkName,
                                   placement);
  if (!hadOverlay) ReleaseHoldWithoutOverlay();
  if (staleSplash) {
    Log::Info("Ads: the splash interstitial came after the launch scene; dropped");
    // Destroy has to precede the reset. When a ready ad is shown, the parameter refers to
    // splashAd_ itself, so after the reset it would be null.
    ad->Destroy();
    splashAd_.reset();
    Hub::SplashInterstitialDone = true;
    return;
  }
  Log::Info("Ads: showing the {} interstitial at {}", InterstitialKindName(kind), placement);
  ad->Show();
}

void AdNetworkManager::RegisterEventHandlers(InterstitialAd& ad, InterstitialKind kind,
                                             const std::string& placement) {
  // Weak for the same reason as with rewarded ads: the ad holds these handlers.
  std::weak_ptr<FullScreenAd> weak = ad.weak_from_this();
  ad.OnAdPaid.Add(this, [this, weak, placement, kind](AdValue value) {
    Hub::LogAdPaid(AdFormat::Interstitial, InterstitialIdFor(kind), placement,
                   static_cast<double>(value.valueMicros), value.currencyCode,
                   AdValuePrecisionName(value.precision));
    if (auto ad = weak.lock()) {
      ProgressionAnalytics::RecordAdRevenue(InterstitialIdFor(kind), ad->GetResponseInfo(), value);
    }
  });
  ad.OnAdImpressionRecorded.Add(this, [this, weak, placement, kind] {
    if (auto ad = weak.lock()) {
      Hub::LogAdImpression(AdFormat::Interstitial, ad->AdUnitId(), placement);
      ProgressionAnalytics::RecordAdRevenue(InterstitialIdFor(kind), ad->GetResponseInfo());
    }
  });
  ad.OnAdClicked.Add(this, [weak, placement] {
    if (auto ad = weak.lock()) Hub::LogAdClicked(AdFormat::Interstitial, ad->AdUnitId(), placement);
  });
  ad.OnAdFullScreenContentOpened.Add(this, [weak, placement, kind] {
    if (auto ad = weak.lock()) Hub::LogAdOpened(AdFormat::Interstitial, ad->AdUnitId(), placement);
    // The launch wait ends when the splash opens, not when it closes, so the launch can continue
    // behind the ad.
    if (kind == InterstitialKind::Splash) {
      Log::Info("Ads: splash interstitial opened at {:.2f} s", Time::ScaledTime());
      Hub::SplashInterstitialDone = true;
    }
  });
  ad.OnAdFullScreenContentClosed.Add(this, [this, weak, placement] {
    if (auto ad = weak.lock()) Hub::LogAdClosed(AdFormat::Interstitial, ad->AdUnitId(), placement);
    SetAppOpenBool(true, kAppOpenAgainSeconds);
    CloseOverlay();
  });
  ad.OnAdFullScreenContentFailed.Add(this, [weak, placement, kind](AdError error) {
    CloseOverlay();
    if (auto ad = weak.lock()) {
      Hub::LogAdShowFailed(AdFormat::Interstitial, ad->AdUnitId(), placement, error.message);
    }
    // One of four exits that set this flag, with a failed load, a stale drop and a successful
    // opening. A new way for a splash to end must set it as well, or the launch screen keeps
    // waiting.
    if (kind == InterstitialKind::Splash) Hub::SplashInterstitialDone = true;
  });
}

// Banners.

void AdNetworkManager::ShowBannerAd(BannerSize size, std::string placement) {
  // Everything that is not a rectangle or adaptive size becomes Standard here, so the code below
  // deals with three slots only and None shows the standard banner.
  const BannerSize slotSize = size == BannerSize::MediumRectangle || size == BannerSize::Adaptive
                                  ? size
                                  : BannerSize::Standard;
  // A banner not yet created, or already destroyed, counts as a failed show and is then built. A
  // first request therefore records FailedShow followed by Show.
  if (!CanShowBanner(slotSize)) {
    ProgressionAnalytics::AddAdEvent(AdAction::FailedShow, AdType::Banner, Hub::AdNetworkName,
                                     placement);
    const AdSize adSize = slotSize == BannerSize::MediumRectangle ? AdSize::MediumRectangle()
                          : slotSize == BannerSize::Adaptive
                              ? AdSize::AnchoredAdaptive(AdSize::kFullWidth)
                              : AdSize::Banner();
    LoadAndShowBannerAd(slotSize, adSize, placement);
    return;
  }
  if (slotSize == BannerSize::MediumRectangle) isDisplaySquareBanner = true;
  BannerFor(slotSize)->Show();
  ProgressionAnalytics::AddAdEvent(AdAction::Show, AdType::Banner, Hub::AdNetworkName, placement);
}

void AdNetworkManager::LoadAndShowBannerAd(BannerSize size, AdSize /*adSize*/,
                                           const std::string& placement) {
  if (CanShowBanner(size)) return;
  DestroyBannerAd(size);
  std::shared_ptr<BannerView> view = CreateBannerView(size);
  Log::Info("Ads: loading the {} banner", BannerSizeName(size));
  // Show follows without waiting for the load to finish; the loaded and failed handlers only
  // report and do not control visibility.
  view->LoadAd({});
  view->Show();
  if (size == BannerSize::MediumRectangle) isDisplaySquareBanner = true;
  ProgressionAnalytics::AddAdEvent(AdAction::Show, AdType::Banner, Hub::AdNetworkName, placement);
}

// Builds the view for a size and puts it in its slot. It overwrites the slot without destroying a
// previous view, which is why LoadAndShowBannerAd calls DestroyBannerAd first.
std::shared_ptr<BannerView> AdNetworkManager::CreateBannerView(BannerSize size) {
  Log::Info("Ads: creating the {} banner", BannerSizeName(size));
  std::shared_ptr<BannerView> view;
  if (size == BannerSize::MediumRectangle) {
    view = BannerView::Create(ids_.mRecBannerAdID, AdSize::MediumRectangle(), 20, 20);
  } else if (size == BannerSize::Adaptive) {
    view = BannerView::Create(ids_.adaptiveBannerAdID, AdSize::AnchoredAdaptive(AdSize::kFullWidth),
                              AdPosition::Bottom);
  } else {
    view = BannerView::Create(standardIdBannerAd_, AdSize::Banner(), AdPosition::Top);
  }
  BannerFor(size) = view;
  RegisterEventHandlers(*view, size);
  return view;
}

// The unit and size name are copied into the handlers, so events are logged without needing the
// view. Only the revenue records lock the weak pointer, because they need its response info.
void AdNetworkManager::RegisterEventHandlers(BannerView& view, BannerSize size) {
  const std::string context(BannerSizeName(size));
  const std::string unit = view.AdUnitId();
  const std::string revenueUnit =
      size == BannerSize::MediumRectangle ? ids_.mRecBannerAdID : ids_.adaptiveBannerAdID;
  std::weak_ptr<BannerView> weak = view.weak_from_this();
  view.OnBannerAdLoaded.Add(this,
                            [unit, context] { Hub::LogAdLoaded(AdFormat::Banner, unit, context); });
  view.OnBannerAdLoadFailed.Add(this, [unit, context](AdError error) {
    Hub::LogAdLoadFailed(AdFormat::Banner, unit, context, error.message);
  });
  view.OnAdPaid.Add(this, [weak, unit, context, revenueUnit](AdValue value) {
    Hub::LogAdPaid(AdFormat::Banner, unit, context, static_cast<double>(value.valueMicros),
                   value.currencyCode, AdValuePrecisionName(value.precision));
    if (auto view = weak.lock()) {
      ProgressionAnalytics::RecordAdRevenue(revenueUnit, view->GetResponseInfo(), value);
    }
  });
  view.OnAdImpressionRecorded.Add(this, [weak, unit, context, revenueUnit] {
    Hub::LogAdImpression(AdFormat::Banner, unit, context);
    if (auto view = weak.lock()) {
      ProgressionAnalytics::RecordAdRevenue(revenueUnit, view->GetResponseInfo());
    }
  });
  view.OnAdClicked.Add(this,
                       [unit, context] { Hub::LogAdClicked(AdFormat::Banner, unit, context); });
  view.OnAdFullScreenContentOpened.Add(
      this, [unit, context] { Hub::LogAdOpened(AdFormat::Banner, unit, context); });
  view.OnAdFullScreenContentClosed.Add(
      this, [unit, context] { Hub::LogAdClosed(AdFormat::Banner, unit, context); });
}

// True when a live view exists for the size; it does not tell whether an ad has loaded into it.
// None is refused explicitly, as Banner would otherwise answer for the standard slot.
bool AdNetworkManager::CanShowBanner(BannerSize size) const {
  if (size != BannerSize::Standard && size != BannerSize::Adaptive &&
      size != BannerSize::MediumRectangle) {
    return false;
  }
  const std::shared_ptr<BannerView>& view = Banner(size);
  // DestroyBannerAd leaves the destroyed view in its slot, so a non-null pointer alone proves
  // nothing.
  return view && !view->IsDestroyed();
}

void AdNetworkManager::HideBannerAd(BannerSize size) {
  // Without this test None would reach the standard banner through BannerFor and hide it.
  if (size == BannerSize::None) return;
  if (const std::shared_ptr<BannerView>& view = BannerFor(size)) view->Hide();
}

void AdNetworkManager::HideAllBanners() {
  for (BannerSize size : {BannerSize::Standard, BannerSize::Adaptive, BannerSize::MediumRectangle})
    HideBannerAd(size);
}

void AdNetworkManager::DestroyBannerAd(BannerSize size) {
  // Same guard as in HideBannerAd: None must not destroy the standard banner.
  if (size == BannerSize::None) return;
  if (const std::shared_ptr<BannerView>& view = BannerFor(size)) {
    Log::Info("Ads: destroying the {} banner", BannerSizeName(size));
    view->Destroy();
  }
}

void AdNetworkManager::DestroyAllBanners() {
  for (BannerSize size : {BannerSize::Standard, BannerSize::Adaptive, BannerSize::MediumRectangle})
    DestroyBannerAd(size);
}

// App-open ads.

void AdNetworkManager::ShowAppOpenAd() {
  LoadAppOpenAd();
}

// Does not test AppOpenAllowed, which only appears in the overlay text; whether an app-open ad is
// due is for the caller to decide. The overlay is created first because ShowAppOpen gives up
// without one, even for an ad that is ready.
void AdNetworkManager::LoadAppOpenAd() {
  AdTimer::Create();
  if (appOpenAd_ && appOpenAd_->CanShowAd()) {
    ShowAppOpen();
    return;
  }
  if (appOpenAd_) {
    Log::Info("Ads: destroying the old app-open ad");
    appOpenAd_->Destroy();
    appOpenAd_.reset();
  }
  SetOverlayText(fmt::format("{} {}", kLoadingText, Hub::AppOpenAllowed));
  const std::string unit = ids_.appOpenAdId;
  Ref<AdNetworkManager> self(this);
  AppOpenAd::Load(
      unit, {}, [self, unit](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
        AdNetworkManager* network = self.Get();
        if (!network) return;
        if (!ad) {
          const std::string message = error ? error->message : "no ad and no error";
          Log::Error("Ads: app-open load failed: {}", message);
          Hub::LogAdLoadFailed(AdFormat::AppOpen, unit, Hub::kDefaultPlacement, message);
          // No app-open ad will show, overlay or not: the revive countdown goes on.
          DummycanShowAppOpenAd = false;
          // The message has to be set while the overlay is still there to display it.
          SetOverlayText(message);
          CloseOverlay();
          return;
        }
        Log::Info("Ads: app-open loaded ({})", ad->GetResponseInfo().responseId);
        Hub::LogAdLoaded(AdFormat::AppOpen, ad->AdUnitId(), Hub::kDefaultPlacement);
        SetOverlayText("App-open ad loaded");
        // Stored before the show call because ShowAppOpen takes no parameter and reads this
        // member.
        network->appOpenAd_ = ad;
        network->RegisterEventHandlers(*ad);
        network->ShowAppOpen();
      });
}

// Expects appOpenAd_ to be set, which both callers ensure. If the overlay has gone, the ad stays
// in its slot for the next request.
void AdNetworkManager::ShowAppOpen() {
  if (!Overlay()) {
    // The wait ended before the ad came: nothing shows, so nothing holds the countdown.
    DummycanShowAppOpenAd = false;
    return;
  }
  Hub::AppOpenAllowed = false;
  SetOverlayText("Showing the app-open ad");
  // The overlay stays up while the ad runs, unlike with rewarded ads and interstitials; the closed
  // and failed handlers take it down.
  appOpenAd_->Show();
}

void AdNetworkManager::RegisterEventHandlers(AppOpenAd& ad) {
  std::weak_ptr<FullScreenAd> weak = ad.weak_from_this();
  const std::string context(Hub::kDefaultPlacement);
  ad.OnAdPaid.Add(this, [this, weak, context](AdValue value) {
    Hub::LogAdPaid(AdFormat::AppOpen, ids_.appOpenAdId, context,
                   static_cast<double>(value.valueMicros), value.currencyCode,
                   AdValuePrecisionName(value.precision));
    if (auto ad = weak.lock()) {
      ProgressionAnalytics::RecordAdRevenue(ids_.appOpenAdId, ad->GetResponseInfo(), value);
    }
  });
  ad.OnAdImpressionRecorded.Add(this, [this, weak, context] {
    if (auto ad = weak.lock()) {
      Hub::LogAdImpression(AdFormat::AppOpen, ad->AdUnitId(), context);
      ProgressionAnalytics::RecordAdRevenue(ids_.appOpenAdId, ad->GetResponseInfo());
    }
  });
  ad.OnAdClicked.Add(this, [weak, context] {
    if (auto ad = weak.lock()) Hub::LogAdClicked(AdFormat::AppOpen, ad->AdUnitId(), context);
  });
  ad.OnAdFullScreenContentOpened.Add(this, [weak, context] {
    if (auto ad = weak.lock()) Hub::LogAdOpened(AdFormat::AppOpen, ad->AdUnitId(), context);
  });
  ad.OnAdFullScreenContentClosed.Add(this, [this, weak, context] {
    CloseOverlay();
    // Two independent timers start on closing: AppOpenAllowed turns true after 1 second and
    // DummycanShowAppOpenAd turns false after 2, so the countdown is held a little longer than new
    // app-open ads are.
    SetAppOpenBool(true, kAppOpenAgainSeconds);
    DumySetAppOp();
    if (auto ad = weak.lock()) Hub::LogAdClosed(AdFormat::AppOpen, ad->AdUnitId(), context);
  });
  ad.OnAdFullScreenContentFailed.Add(this, [this, weak, context](AdError error) {
    CloseOverlay();
    // A failed show clears the flag through the delayed routine, whereas a failed load clears it
    // at once.
    DumySetAppOp();
    if (auto ad = weak.lock()) {
      Hub::LogAdShowFailed(AdFormat::AppOpen, ad->AdUnitId(), context, error.message);
    }
  });
}

// Returns immediately; the value is written only when the routine's wait is over. Calls do not
// cancel each other, so each one started will write its value.
void AdNetworkManager::SetAppOpenBool(bool value, float seconds) {
  StartRoutine(SetAppOpenBoolRoutine(value, seconds));
}

Routine AdNetworkManager::SetAppOpenBoolRoutine(bool value, float seconds) {
  co_await WaitRealSeconds{seconds};
  Hub::AppOpenAllowed = value;
}

void AdNetworkManager::DumySetAppOp() {
  StartRoutine(DumySetAppOpRoutine());
}

Routine AdNetworkManager::DumySetAppOpRoutine() {
  co_await WaitSeconds{kAppOpenFlagSeconds};
  DummycanShowAppOpenAd = false;
}

}  // namespace vex::AdManagers
