#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/services/ad_types.hpp"

namespace vex {

// What rewarded, interstitial and app-open ads share: one loaded ad that can be shown once,
// and the events it raises on the main thread while it is shown.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  Event<AdValue> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;

  // Loaded, not shown yet, not destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  const ResponseInfo& GetResponseInfo() const { return responseInfo_; }
  // "Rewarded", "Interstitial" or "AppOpen".
  virtual const char* FormatName() const = 0;

  // Called by AdOverlay as the ad runs.
  void NotifyOpened();
  void NotifyClicked();
  void NotifyClosed();

 protected:
  FullScreenAd(std::string adUnitId, ResponseInfo responseInfo);

  // Puts the ad on screen, or reports why it cannot be, as the next frame's event.
  void StartShow(float closeButtonAfterSeconds, std::function<void()> watchedToEnd);

 private:
  std::string adUnitId_;
  ResponseInfo responseInfo_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// An ad that pays a reward when watched to the end.
class RewardedAd final : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  // `rewardEarned` runs only when the ad ran to its end, before the closed event.
  void Show(std::function<void(Reward)> rewardEarned);
  Reward GetRewardItem() const { return reward_; }
  const char* FormatName() const override { return "Rewarded"; }

  RewardedAd(std::string adUnitId, ResponseInfo info)
      : FullScreenAd(std::move(adUnitId), std::move(info)) {}

 private:
  Reward reward_{"reward", 1};
};

class InterstitialAd final : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void Show();
  const char* FormatName() const override { return "Interstitial"; }

  InterstitialAd(std::string adUnitId, ResponseInfo info)
      : FullScreenAd(std::move(adUnitId), std::move(info)) {}
};

// The ad shown when the player comes back to the game.
class AppOpenAd final : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void Show();
  const char* FormatName() const override { return "AppOpen"; }

  AppOpenAd(std::string adUnitId, ResponseInfo info)
      : FullScreenAd(std::move(adUnitId), std::move(info)) {}
};

}  // namespace vex
