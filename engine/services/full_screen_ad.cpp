#include "engine/services/full_screen_ad.hpp"

#include "engine/net/reachability.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/local_ad_server.hpp"

namespace vex {

FullScreenAd::FullScreenAd(std::string adUnitId, ResponseInfo responseInfo)
    : adUnitId_(std::move(adUnitId)), responseInfo_(std::move(responseInfo)) {}

void FullScreenAd::RequestFill(const std::string& adUnitId, LoadAnswer answer) {
  LocalAdServer& server = LocalAdServer::Instance();
  ResponseInfo info{server.NextResponseId(), "LocalAdServer", true};
  std::optional<AdError> error;
  if (adUnitId.empty()) {
    error = AdError{kAdErrorInvalidRequest, "The ad unit id is empty."};
  } else if (!Reachability::IsReachable()) {
    error = AdError{kAdErrorNetwork, "The network is not reachable."};
  } else if (!server.DecideFill()) {
    error = AdError{kAdErrorNoFill, "No fill."};
  }
  const float latency =
      error && error->code != kAdErrorNoFill ? 0.f : server.Settings().LoadLatency();
  server.After(latency, [answer = std::move(answer), error, info]() { answer(error, info); });
}

void FullScreenAd::StartShow(float closeButtonAfterSeconds, std::function<void()> watchedToEnd) {
  LocalAdServer& server = LocalAdServer::Instance();
  std::optional<AdError> error;
  if (destroyed_) {
    error = AdError{kAdErrorNotReady, "The ad was destroyed."};
  } else if (shown_) {
    error = AdError{kAdErrorAlreadyShown, "The ad has already been shown."};
  } else if (AdOverlay::IsShowing()) {
    error = AdError{kAdErrorAnotherAdShowing, "Another full-screen ad is showing."};
  } else if (server.Settings().showFails) {
    error = AdError{kAdErrorInternal, "The ad could not be shown."};
  }
  auto self = shared_from_this();
  if (error) {
    server.After(0.f,
                 [self, failure = *error]() { self->OnAdFullScreenContentFailed.Raise(failure); });
    return;
  }
  shown_ = true;
  AdOverlay::Open(self, server.Settings().adSeconds, closeButtonAfterSeconds,
                  std::move(watchedToEnd));
}

void FullScreenAd::NotifyOpened() {
  const AdServerSettings& settings = LocalAdServer::Instance().Settings();
  OnAdFullScreenContentOpened.Raise();
  OnAdImpressionRecorded.Raise();
  OnAdPaid.Raise(AdValue{settings.revenueMicros, settings.currency, AdValuePrecision::Precise});
}

void FullScreenAd::NotifyClicked() {
  OnAdClicked.Raise();
}

void FullScreenAd::NotifyClosed() {
  OnAdFullScreenContentClosed.Raise();
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  RequestFill(adUnitId, [adUnitId, callback = std::move(callback)](std::optional<AdError> error,
                                                                   ResponseInfo info) {
    if (error) {
      callback(nullptr, error);
    } else {
      callback(std::make_shared<RewardedAd>(adUnitId, std::move(info)), std::nullopt);
    }
  });
}

void RewardedAd::Show(std::function<void(Reward)> rewardEarned) {
  // The player may leave a rewarded ad at any moment; leaving early forfeits the reward.
  StartShow(0.f, [reward = reward_, rewardEarned = std::move(rewardEarned)]() {
    if (rewardEarned) rewardEarned(reward);
  });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  RequestFill(adUnitId, [adUnitId, callback = std::move(callback)](std::optional<AdError> error,
                                                                   ResponseInfo info) {
    if (error) {
      callback(nullptr, error);
    } else {
      callback(std::make_shared<InterstitialAd>(adUnitId, std::move(info)), std::nullopt);
    }
  });
}

void InterstitialAd::Show() {
  StartShow(LocalAdServer::Instance().Settings().closeButtonAfterSeconds, nullptr);
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  RequestFill(adUnitId, [adUnitId, callback = std::move(callback)](std::optional<AdError> error,
                                                                   ResponseInfo info) {
    if (error) {
      callback(nullptr, error);
    } else {
      callback(std::make_shared<AppOpenAd>(adUnitId, std::move(info)), std::nullopt);
    }
  });
}

void AppOpenAd::Show() {
  StartShow(LocalAdServer::Instance().Settings().closeButtonAfterSeconds, nullptr);
}

}  // namespace vex
