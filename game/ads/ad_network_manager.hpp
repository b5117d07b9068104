#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/services/ad_types.hpp"
#include "game/ads/ad_vocabulary.hpp"

namespace vex {

class AppOpenAd;
class BannerView;
class FullScreenAd;
class InterstitialAd;
class RewardedAd;

namespace AdManagers {

// The production unit ids delivered by the remote values, as a JSON object of texts.
struct AdIDs {
  std::string appOpenAdId;
  std::string defaultRewardedAdID;
  std::string reviveRewardedAdID;
  std::string defaultInterstitialAdID;
  std::string splashInterstitialAdID;
  std::string winFailInterstitialAdID;
  std::string adaptiveBannerAdID;
  std::string mRecBannerAdID;
};

// The only component that talks to the ad network: one slot per ad unit, the network started
// after the consent step, full-screen ads loaded on demand and shown as soon as they have
// loaded, banners, and every network event turned into the hub's reports. It decides nothing
// about when an ad is due.
class AdNetworkManager : public Behaviour {
 public:
  static inline AdNetworkManager* instance = nullptr;
  static inline bool _isInitialized = false;
  // A rewarded ad (or a paid revive) is in progress and its outcome is still open; the revive
  // countdown stops while it is set.
  static inline bool RewardShowed = false;
  // A square banner has been shown in this process.
  static inline bool isDisplaySquareBanner = false;
  // An app-open ad may be on screen; the revive countdown stands still while it is set.
  static inline bool DummycanShowAppOpenAd = false;

  static constexpr std::string_view kNetworkName = "VexLocalAds";

  void InitializeAdNetwork();
  void InitializeAds();
  void SetIDs(bool testMode, std::string_view idsJson);
  void ShowRewardedAd(RewardedKind kind);
  void ShowInterstitialAd(InterstitialKind kind, std::string placement);
  void LoadInterstitial(InterstitialKind kind, std::string placement);
  void ShowBannerAd(BannerSize size, std::string placement);
  bool CanShowBanner(BannerSize size) const;
  void HideBannerAd(BannerSize size);
  void HideAllBanners();
  void DestroyBannerAd(BannerSize size);
  void DestroyAllBanners();
  void ShowAppOpenAd();

  const AdIDs& Ids() const { return ids_; }
  const std::string& StandardBannerId() const { return standardIdBannerAd_; }
  const std::shared_ptr<BannerView>& Banner(BannerSize size) const;
  const std::shared_ptr<RewardedAd>& RewardedSlot(RewardedKind kind) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadRewardedAd(RewardedKind kind);
  void ShowLoadedRewardedAd(const std::shared_ptr<RewardedAd>& ad, RewardedKind kind);
  void RegisterEventHandlers(RewardedAd& ad, RewardedKind kind);
  void LoadInterstitialAd(InterstitialKind kind, std::string placement, bool show);
  void ShowLoadedInterstitial(const std::shared_ptr<InterstitialAd>& ad, InterstitialKind kind,
                              const std::string& placement);
  void RegisterEventHandlers(InterstitialAd& ad, InterstitialKind kind,
                             const std::string& placement);
  void LoadAndShowBannerAd(BannerSize size, AdSize adSize, const std::string& placement);
  std::shared_ptr<BannerView> CreateBannerView(BannerSize size);
  void RegisterEventHandlers(BannerView& view, BannerSize size);
  void LoadAppOpenAd();
  void ShowAppOpen();
  void RegisterEventHandlers(AppOpenAd& ad);
  // Ends the rewarded request without a reward: the nitro button comes back in a race and the
  // revive countdown goes on.
  void EndRewardedWithoutAd();
  // A full-screen ad went away: app-open ads are allowed again a second later.
  void SetAppOpenBool(bool value, float seconds);
  void DumySetAppOp();
  Routine SetAppOpenBoolRoutine(bool value, float seconds);
  Routine DumySetAppOpRoutine();

  std::shared_ptr<RewardedAd>& RewardedFor(RewardedKind kind);
  std::string& RewardedIdFor(RewardedKind kind);
  std::shared_ptr<InterstitialAd>& InterstitialFor(InterstitialKind kind);
  std::string& InterstitialIdFor(InterstitialKind kind);
  std::shared_ptr<BannerView>& BannerFor(BannerSize size);

  AdIDs ids_;
  std::string standardIdBannerAd_;
  std::shared_ptr<RewardedAd> rewardedAd_;
  std::shared_ptr<RewardedAd> reviveRewardedAd_;
  std::shared_ptr<InterstitialAd> defaultAd_;
  std::shared_ptr<InterstitialAd> splashAd_;
  std::shared_ptr<InterstitialAd> winFailAd_;
  std::shared_ptr<BannerView> standardBanner_;
  std::shared_ptr<BannerView> adaptiveBanner_;
  std::shared_ptr<BannerView> mediumRectangleBanner_;
  std::shared_ptr<AppOpenAd> appOpenAd_;
  bool initialising_ = false;  // the network's start is under way: a second start waits for it
};

}  // namespace AdManagers
}  // namespace vex
