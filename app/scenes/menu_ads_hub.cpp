/*
 * Answers the menu's ad calls, which name transitions, placements and banner sizes as text, by
 * turning each name into the ad code's enum value and passing that to the hub. The hub pointer is
 * read afresh on every call, so the adapter can be installed before a hub exists; until then the
 * calls that need one do nothing or return false. Banner settings, button events, the revive count
 * and the more-games link go through static members and need no hub instance.
 */
#include "app/scenes/menu_ads_hub.hpp"

#include <optional>
#include <string>

#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/ad_vocabulary.hpp"
#include "game/menus/menu_ads.hpp"

namespace vex {
namespace {

// Tries the values from 0 to count - 1 and returns the first whose name equals the text exactly,
// so the enum must be numbered from 0 without gaps. An unknown name gives nullopt, which the
// callers treat as nothing to do.
template <class Enum>
std::optional<Enum> ByName(std::string_view name, int count, std::string_view (*nameOf)(Enum)) {
  for (int i = 0; i < count; ++i) {
    if (nameOf(static_cast<Enum>(i)) == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

// How many BannerSize values ByName tries: 0 to 3. A size numbered 4 or above would not be found
// by its name.
constexpr int kBannerSizes = 4;

// The menu's calls by name, answered by the hub of the process when there is one.
class HubMenuAds final : public MenuAds {
 public:
  bool ShowInterstitial(std::string_view transition) override {
    AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
    const auto known = ByName(transition, kAdTransitionCount, &AdTransitionName);
    return hub && known && hub->ShowInterstitial(*known);
  }
  void ShowBanner(std::string_view placement) override {
    AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
    if (const auto known = BannerPlacementFromName(placement); hub && known)
      hub->ShowBanner(*known);
  }
  void HideBanner(std::string_view size) override {
    AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
    if (const auto known = ByName(size, kBannerSizes, &BannerSizeName); hub && known) {
      hub->HideBanner(*known);
    }
  }
  void HideBanners() override {
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->HideBanners();
  }
  bool HasAdaptiveBanner() const override {
    const AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
    return hub && hub->HasBanner(BannerSize::Adaptive);
  }
  bool IsBannerEnabled(std::string_view placement) const override {
    const auto known = BannerPlacementFromName(placement);
    return known && AdSettings::Current().Banner(*known);
  }
  void ShowMessage(std::string_view text) override {
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
      hub->ShowMessage(std::string(text));
    }
  }
  void LogButtonEvent(std::string_view name) override {
    AdAndAnalyticsManager::LogButtonEvent(std::string(name));
  }
  void SetFreeRevivesUsed(int count) override { AdAndAnalyticsManager::FreeRevivesUsed = count; }
  std::string MoreGamesLink() const override { return AdAndAnalyticsManager::MoreGamesLink; }
};

}  // namespace

void InstallMenuAdsHub() {
  // Built on the first call and kept until the process ends, so the pointer given to Install
  // outlives every scene.
  static HubMenuAds hub;
  MenuAds::Install(&hub);
}

}  // namespace vex
