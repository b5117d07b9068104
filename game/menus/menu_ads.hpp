#pragma once

#include <string>
#include <string_view>

namespace vex {

// What the home menu asks of the ad and analytics hub. Every call does nothing by default, so
// the menu runs the same without a hub; the hub installs its own implementation with Install
// and takes it out again with Install(nullptr).
class MenuAds {
 public:
  virtual ~MenuAds() = default;

  // The installed hub, or a do-nothing one.
  static MenuAds& Hub();
  static void Install(MenuAds* hub);
  // True when a real hub is installed.
  static bool HasHub();

  // Screen transition by name ("Home2Mode", "CarSelect2Game", ...); true when an ad shows.
  virtual bool ShowInterstitial(std::string_view /*transition*/) { return false; }
  virtual void ShowBanner(std::string_view /*placement*/) {}
  virtual void HideBanner(std::string_view /*size*/) {}
  virtual void HideBanners() {}
  virtual bool HasAdaptiveBanner() const { return false; }
  // The remote switch of a banner placement ("BannerGarage", ...).
  virtual bool IsBannerEnabled(std::string_view /*placement*/) const { return false; }
  // A short message on the hub's message panel.
  virtual void ShowMessage(std::string_view /*text*/) {}
  virtual void LogButtonEvent(std::string_view /*name*/) {}
  virtual void SetFreeRevivesUsed(int /*count*/) {}
  // The hub's more-games link; empty when it holds none.
  virtual std::string MoreGamesLink() const { return {}; }
};

}  // namespace vex
