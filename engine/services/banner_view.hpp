#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/services/ad_types.hpp"

namespace vex {

// A banner slot on screen. It is visible from creation until hidden; once its load fills, it
// shows the banner, records an impression and reports its revenue. A destroyed view stays an
// object (callers may test IsDestroyed) but never shows again.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
  // Custom position: the top-left corner at (x, y) in density-independent units.
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, int x, int y);
  // Live (not destroyed) views, for the window to draw.
  static std::vector<std::shared_ptr<BannerView>> LiveViews();

  Event<> OnBannerAdLoaded;
  Event<AdError> OnBannerAdLoadFailed;
  Event<AdValue> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  // The player taps the banner.
  void Click();

  bool IsDestroyed() const { return destroyed_; }
  bool IsVisible() const { return visible_ && !destroyed_; }
  bool IsLoaded() const { return loaded_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  const AdSize& Size() const { return size_; }
  AdPosition Position() const { return position_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  const ResponseInfo& GetResponseInfo() const { return responseInfo_; }

  BannerView(std::string adUnitId, AdSize size, AdPosition position, int x, int y);  // use Create

 private:
  void OnLoadAnswered(const std::optional<AdError>& error, ResponseInfo info);
  void RecordImpressionIfShown();

  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  int x_ = 0;
  int y_ = 0;
  bool visible_ = true;
  bool loaded_ = false;
  bool destroyed_ = false;
  bool impressionRecorded_ = false;
  ResponseInfo responseInfo_;
};

}  // namespace vex
