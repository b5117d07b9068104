#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ads/ad_vocabulary.hpp"

namespace vex {

// A placement's switch and interval: with an interval of N the ad comes on every N-th request.
struct PlacementRule {
  bool enabled = false;
  std::int32_t every = 1;
};

// The fixed facts of one screen transition.
struct TransitionInfo {
  InterstitialKind kind = InterstitialKind::Default;
  std::string_view ownLabel;  // placement text when it is not the transition's key
  bool holdsScene = false;    // the transition also loads a scene
  bool levelGate = false;     // shown only from the end-of-run level count on
  bool counted = true;        // GamewinToHome never shows an ad
};

const TransitionInfo& InfoOf(AdTransition transition);

// Every ad setting with its built-in default; the remote values replace them once fetched.
struct AdSettings {
  // The placeholder the cross-promotion text holds before remote values arrive; switches whose
  // remote value still reads it are left alone.
  static constexpr std::string_view kPlaceholder = "placeholder";

  bool AdsEnabled = true;
  bool BannersEnabled = true;
  bool RewardedEnabled = true;
  bool NoInternetCheckEnabled = true;
  bool TestAds = true;
  std::int32_t AdWaitSeconds = 30;
  std::int32_t RewardCash = 1000;
  std::int32_t ReviveMode = 3;
  std::int32_t ReviveCashPrice = 500;
  std::int32_t EndOfRunMinLevels = 2;
  bool CrossPromoEnabled = false;
  std::int32_t CrossPromoEvery = 2;
  bool MoreGamesEnabled = false;
  std::string CrossPromoData{kPlaceholder};
  std::string CrossPromoUrlParameters;
  std::int32_t FreeReviveEnabled = 1;
  std::int32_t FreeReviveUses = 2;
  std::int32_t FreeReviveMaxLevel = 4;
  bool RateUsEnabled = true;
  std::int32_t RateUsFirstLevel = 1;
  std::int32_t RateUsEvery = 5;
  bool AppOpenEnabled = true;
  std::int32_t AppOpenEvery = 1;
  std::int32_t ReviveSqBanEvery = 1;

  // Indexed by AdTransition and BannerPlacement.
  std::array<PlacementRule, kAdTransitionCount> transitions = DefaultTransitions();
  std::array<bool, kBannerPlacementCount> banners = DefaultBanners();

  PlacementRule& Rule(AdTransition t) { return transitions[static_cast<std::size_t>(t)]; }
  const PlacementRule& Rule(AdTransition t) const {
    return transitions[static_cast<std::size_t>(t)];
  }
  bool& Banner(BannerPlacement p) { return banners[static_cast<std::size_t>(p)]; }
  bool Banner(BannerPlacement p) const { return banners[static_cast<std::size_t>(p)]; }

  // The live settings of the process (reset to the defaults with the rest of the game's state).
  static AdSettings& Current();

 private:
  static std::array<PlacementRule, kAdTransitionCount> DefaultTransitions();
  static std::array<bool, kBannerPlacementCount> DefaultBanners();
};

// The remote key of each placement, also the placement text handed to the ad network.
namespace AdKeys {
inline constexpr std::string_view kAppOpen = "AppOpen";
inline constexpr std::string_view kBannerMaster = "Banners";
std::string_view Transition(AdTransition transition);
std::string_view Banner(BannerPlacement placement);
}  // namespace AdKeys

}  // namespace vex
