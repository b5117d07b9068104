#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/ad_vocabulary.hpp"

namespace vex {

class RewardTag;
namespace CrossPromo {
class FileLoader;
}
enum class DependencyStatus;

// The one place that decides whether an ad is due. Screens ask it at named placements; it
// counts the requests, applies the ad settings and hands the ads that are due to the ad
// network. It also starts the analytics and remote-value services at launch, sends every
// analytics report, decides the rate-us prompt and the free revive, and shows short messages.
// One hub lives for the whole process; copies that later scenes bring remove themselves.
class AdAndAnalyticsManager : public Behaviour {
 public:
  static inline AdAndAnalyticsManager* Instance = nullptr;

  // Analytics reports do nothing until the first remote values are activated.
  static inline bool AnalyticsReady = false;
  static inline bool RemoteConfigReady = false;
  static inline bool SplashInterstitialDone = false;
  static inline bool AppOpenAllowed = true;
  static inline bool RateUsDue = false;
  // The run's revive offer, remote values: the price in coins (0 or less: no revive for coins)
  // and how a revive is offered (0 none, 1 coins, 2 ad, any other value both).
  static inline int reviveCoinPrice = 500;
  static inline int reviveOfferMode = 3;
  // Raised outside the menu scene just before an app-open ad covers the game, so that a race
  // still being driven pauses (the driving scene's buttons listen).
  static inline Event<> appOpenAdComing;
  static inline std::int32_t FreeRevivesUsed = 1;
  static inline std::string AdNetworkName;
  static inline std::string LastButtonName;
  // A privacy-policy address received from the remote values; empty until one came.
  static inline std::string PrivacyPolicyLink;
  // The address the settings and pause screens open: the received one, else the built-in one.
  static std::string PrivacyPolicyAddress();
  // The address of the maker's other games, opened by the home menu's more-games button;
  // empty leaves the menu's own.
  static inline std::string MoreGamesLink;

  // The default placement text of app-open ads and the network's loaded events.
  static constexpr std::string_view kDefaultPlacement = "Default";

  // Ads.
  bool ShowInterstitial(AdTransition transition);
  void ShowBanner(BannerPlacement placement);
  void HideBanner(BannerSize size);
  void HideBanners();
  bool HasBanner(BannerSize size) const;
  bool BannerGamePlay();
  bool IsPlacementEnabled(std::string_view key);
  void RequestRewardedAd(const RewardTag& tag);
  void RequestRewardedAd(RewardType type);
  void GrantReward(AdKind ignored);
  void ShowMessage(std::string text);
  void SuspendAppOpen();
  void ShowResultBanners();
  bool IsRateUsDue();
  bool IsFreeReviveDue();
  void PreloadWinFailInterstitial();

  // Service start-up: at launch and on reconnection.
  void InitializeAnalytics();
  void InitializeAds();
  void ApplyRemoteValues();

  RewardType PendingReward() const { return pendingReward_; }
  const std::string& LastMessage() const { return lastMessage_; }
  std::int32_t TransitionCounter(AdTransition t) const {
    return transitionCounters_[static_cast<std::size_t>(t)];
  }

  // Analytics reports (class-wide; all but the levels-cleared and ad reports wait for
  // AnalyticsReady).
  static void LevelStart(const std::string& mode, const std::string& level, const std::string& car);
  static void LevelComplete(const std::string& mode, const std::string& level, int carNumber,
                            int reward);
  static void LevelFail(const std::string& mode, const std::string& level, int carNumber,
                        int reward);
  static void LogLevelsCleared();
  static void SpendVirtualCurrency(const std::string& currency, double amount,
                                   const std::string& itemType, const std::string& itemId);
  static void EarnVirtualCurrency(const std::string& currency, double amount,
                                  const std::string& itemType, const std::string& itemId);
  static void LogEvent(const std::string& name);
  static void LogButtonEvent(const std::string& name);
  static void Total_played_days(int days);
  static void Consistent_days(int days);
  static void RecordPlayedDaysMilestone(int count);
  static void LogAdLoaded(AdFormat format, std::string_view adUnit, std::string_view context);
  static void LogAdLoadFailed(AdFormat format, std::string_view adUnit, std::string_view context,
                              std::string_view error);
  static void LogAdPaid(AdFormat format, std::string_view adUnit, std::string_view context,
                        double valueMicros, std::string_view currency, std::string_view precision);
  static void LogAdImpression(AdFormat format, std::string_view adUnit, std::string_view context);
  static void LogAdClicked(AdFormat format, std::string_view adUnit, std::string_view context);
  static void LogAdOpened(AdFormat format, std::string_view adUnit, std::string_view context);
  static void LogAdClosed(AdFormat format, std::string_view adUnit, std::string_view context);
  static void LogAdShowFailed(AdFormat format, std::string_view adUnit, std::string_view context,
                              std::string_view error);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnDependenciesChecked(DependencyStatus status);
  void StartRemoteConfig();
  void FetchComplete(bool completed);
  void OnRemoteValuesActivated();
  bool ShowSplashInterstitial();
  bool TransitionEnabled(AdTransition transition);
  Routine ShowMessageAfterDelay(std::string text);
  Routine AppOpenAfterResume();
  Routine ReallowAppOpen();

  RewardType pendingReward_ = RewardType::None;
  std::array<std::int32_t, kAdTransitionCount> transitionCounters_{};
  std::int32_t appOpenCounter_ = 0;
  std::int32_t reviveSquareBannerCounter_ = 0;  // nothing advances it
  // The last pause came from one of the game's own full-screen screens (an ad, the permission
  // dialog), so the resume that follows it is no return to the app.
  bool pausedByOwnScreen_ = false;
  // Loads the promotion once the remote values hold its description.
  CrossPromo::FileLoader* crossPromoDataLoader_ = nullptr;
  std::string lastMessage_;
};

// On a reward button: the reward that button asks for.
class RewardTag : public Behaviour {
 public:
  RewardType rewardType = RewardType::None;
};

}  // namespace vex
