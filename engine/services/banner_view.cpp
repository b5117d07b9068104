/*
 * Keeps banner slots and plays out their loads, impressions and clicks against the local ad
 * server. A load or a Show queues a callback there, and both paths end in RecordImpressionIfShown,
 * which reports one impression and its revenue per filled load, once the banner is both loaded and
 * visible. A weak registry lets LiveViews list the views without owning them.
 */
#include "engine/services/banner_view.hpp"

#include <algorithm>
#include <optional>

#include "engine/services/local_ad_server.hpp"

namespace vex {
namespace {

std::vector<std::weak_ptr<BannerView>>& Registry() {
  static std::vector<std::weak_ptr<BannerView>> views;
  return views;
}

}  // namespace

// Views must be owned by a shared_ptr, as Create arranges; otherwise weak_from_this is empty and
// the queued answers reach nobody.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position, int x, int y)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position), x_(x), y_(y) {}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
  auto view = std::make_shared<BannerView>(std::move(adUnitId), size, position, 0, 0);
  Registry().push_back(view);
  return view;
}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, int x, int y) {
  auto view = std::make_shared<BannerView>(std::move(adUnitId), size, AdPosition::Custom, x, y);
  Registry().push_back(view);
  return view;
}

std::vector<std::shared_ptr<BannerView>> BannerView::LiveViews() {
  auto& registry = Registry();
  // Dropped and destroyed views are pruned here, at the time of listing, not when they go away.
  std::erase_if(registry, [](const std::weak_ptr<BannerView>& view) {
    auto alive = view.lock();
    return !alive || alive->IsDestroyed();
  });
  std::vector<std::shared_ptr<BannerView>> live;
  for (auto& view : registry) live.push_back(view.lock());
  return live;
}

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  // A weak pointer, so a pending answer does not keep alive a view its owner has dropped.
  std::weak_ptr<BannerView> weak = weak_from_this();
  LocalAdServer::Instance().AnswerLoad(adUnitId_,
                                       [weak](std::optional<AdError> error, ResponseInfo info) {
                                         if (auto view = weak.lock())
                                           view->OnLoadAnswered(error, std::move(info));
                                       });
}

void BannerView::OnLoadAnswered(const std::optional<AdError>& error, ResponseInfo info) {
  // The view may have been destroyed while the load was under way.
  if (destroyed_) return;
  if (error) {
    // A failed reload leaves loaded_ and the earlier response info untouched.
    OnBannerAdLoadFailed.Raise(*error);
    return;
  }
  loaded_ = true;
  // Each new fill may earn its own impression, even in a slot that has already counted one.
  impressionRecorded_ = false;
  responseInfo_ = std::move(info);
  OnBannerAdLoaded.Raise();
  // Runs after the loaded event, so a listener that hides the view there holds the impression back
  // until a later Show.
  RecordImpressionIfShown();
}

void BannerView::RecordImpressionIfShown() {
  if (!loaded_ || !IsVisible() || impressionRecorded_) return;
  // Set before the events are raised, so a listener that leads back here cannot count the
  // impression twice.
  impressionRecorded_ = true;
  const AdServerSettings& settings = LocalAdServer::Instance().Settings();
  OnAdImpressionRecorded.Raise();
  OnAdPaid.Raise(AdValue{settings.revenueMicros, settings.currency, AdValuePrecision::Precise});
}

void BannerView::Show() {
  if (destroyed_) return;
  visible_ = true;
  // The impression of a banner shown again comes from the network, in a later frame.
  std::weak_ptr<BannerView> weak = weak_from_this();
  LocalAdServer::Instance().After(0.f, [weak]() {
    if (auto view = weak.lock()) view->RecordImpressionIfShown();
  });
}

void BannerView::Hide() {
  visible_ = false;
}

void BannerView::Destroy() {
  destroyed_ = true;
  visible_ = false;
}

void BannerView::Click() {
  if (!IsVisible() || !loaded_) return;
  OnAdClicked.Raise();
  OnAdFullScreenContentOpened.Raise();
  OnAdFullScreenContentClosed.Raise();
}

}  // namespace vex
