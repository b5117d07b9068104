/*
 * Loads full-screen ads through LocalAdServer and shows them through AdOverlay, with one shared
 * path for the three formats. Load builds the ad object once the server has answered; Show calls
 * StartShow, which either opens the overlay or raises the failed event later. The Notify methods
 * then turn the overlay's progress into the ad's public events. An ad can be opened once, so
 * another showing needs another Load.
 */
#include "engine/services/full_screen_ad.hpp"

#include "engine/services/ad_overlay.hpp"
#include "engine/services/local_ad_server.hpp"

namespace vex {
namespace {

// Asks the ad server for an ad of `adUnitId` and hands the callback a new `Ad` or the error.
template <class Ad, class Callback>
void LoadFormat(const std::string& adUnitId, Callback callback) {
  // The id is captured by value because the reference parameter may be gone when the answer comes.
  // The callback is called without a check, so it must not be empty.
  LocalAdServer::Instance().AnswerLoad(
      adUnitId,
      [adUnitId, callback = std::move(callback)](std::optional<AdError> error, ResponseInfo info) {
        if (error) {
          callback(nullptr, error);
        } else {
          // The ad has to be owned by a shared_ptr, since StartShow calls shared_from_this, which
          // throws bad_weak_ptr otherwise.
          callback(std::make_shared<Ad>(adUnitId, std::move(info)), std::nullopt);
        }
      });
}

}  // namespace

FullScreenAd::FullScreenAd(std::string adUnitId, ResponseInfo responseInfo)
    : adUnitId_(std::move(adUnitId)), responseInfo_(std::move(responseInfo)) {}

void FullScreenAd::StartShow(float closeButtonAfterSeconds, std::function<void()> watchedToEnd) {
  LocalAdServer& server = LocalAdServer::Instance();
  std::optional<AdError> error;
  // The first matching reason is the one reported: an ad both shown and destroyed fails with
  // kAdErrorNotReady.
  if (destroyed_) {
    error = AdError{kAdErrorNotReady, "The ad was destroyed."};
  } else if (shown_) {
    error = AdError{kAdErrorAlreadyShown, "The ad has already been shown."};
  } else if (AdOverlay::IsShowing()) {
    error = AdError{kAdErrorAnotherAdShowing, "Another full-screen ad is showing."};
  } else if (server.Settings().showFails) {
    error = AdError{kAdErrorInternal, "The ad could not be shown."};
  }
  // Holding self in the timer keeps the ad alive until its failure event has been raised, even if
  // the caller lets go of it.
  auto self = shared_from_this();
  if (error) {
    server.After(0.f,
                 [self, failure = *error]() { self->OnAdFullScreenContentFailed.Raise(failure); });
    return;
  }
  // Set only on this path, so an ad refused because another was showing stays unspent and can be
  // tried again.
  shown_ = true;
  AdOverlay::Open(self, server.Settings().adSeconds, closeButtonAfterSeconds,
                  std::move(watchedToEnd));
}

// Listeners can rely on the order opened, impression, paid.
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
  LoadFormat<RewardedAd>(adUnitId, std::move(callback));
}

// The closure carries its own copy of the reward and needs nothing from the ad when it runs. An
// empty rewardEarned is allowed.
void RewardedAd::Show(std::function<void(Reward)> rewardEarned) {
  // The player may leave a rewarded ad at any moment; leaving early forfeits the reward.
  StartShow(0.f, [reward = reward_, rewardEarned = std::move(rewardEarned)]() {
    if (rewardEarned) rewardEarned(reward);
  });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  LoadFormat<InterstitialAd>(adUnitId, std::move(callback));
}

void InterstitialAd::Show() {
  // The close delay is read from the settings at each showing, and nullptr means nothing is run
  // for watching to the end.
  StartShow(LocalAdServer::Instance().Settings().closeButtonAfterSeconds, nullptr);
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  LoadFormat<AppOpenAd>(adUnitId, std::move(callback));
}

void AppOpenAd::Show() {
  StartShow(LocalAdServer::Instance().Settings().closeButtonAfterSeconds, nullptr);
}

}  // namespace vex
