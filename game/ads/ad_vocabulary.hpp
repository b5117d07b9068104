#pragma once

#include <optional>
#include <string_view>

namespace vex {

// The ad words every screen uses to name what it asks for. Each list is numbered from 0 in the
// order given; the names are the placement texts handed to the ad network and its reports.

// Kind argument of the reward callback; the network always passes None.
enum class AdKind { None, Banner, Interstitial, Rewarded };

// What a rewarded ad pays out.
enum class RewardType {
  None,
  Cash,
  SkipLevel,
  LevelUp,
  DailyReward,
  GameOver,
  Gold,
  Nitro,
  NitroMenu,
  Engine,
  Brake,
  Handling,
  Revive,
  PlayInfinite
};

// The screens that can show a banner; the first three are the square (medium-rectangle) banners.
enum class BannerPlacement {
  Win_SqBan,
  Fail_SqBan,
  Revive_SqBan,
  BannerMenu,
  BannerGarage,
  BannerModeSelect,
  BannerLevelSelect,
  BannerPause,
  BannerRevive,
  BannerResult,
  BannerGamePlay
};
inline constexpr int kBannerPlacementCount = 11;

// The screen changes at which an interstitial may be shown.
enum class AdTransition {
  Home2Settings,
  Settings2Home,
  Home2Garage,
  PauseTo,
  Fail2other_Levels,
  CarSelect2Game,
  Win2others_Levels,
  Play2Win_Levels,
  Home2Mode,
  Splash2Home,
  Mode2Home,
  Garage2Home,
  Garage2Mode,
  Mode2Garage,
  Track2Mode,
  Mode2Track,
  Play2Fail_Levels,
  GameplayToEndless,
  GameplayToTimeAttact,
  GamewinToHome,
  Result2other_TimeTrial,
  Result2other_Endless
};
inline constexpr int kAdTransitionCount = 22;

enum class BannerSize { Standard, Adaptive, MediumRectangle, None };
enum class InterstitialKind { Default, Splash, WinFail };
enum class RewardedKind { Default, Revive };
enum class AdFormat { Interstitial, Banner, Rewarded, AppOpen };

std::string_view RewardTypeName(RewardType type);
std::string_view BannerPlacementName(BannerPlacement placement);
std::string_view AdTransitionName(AdTransition transition);
std::string_view BannerSizeName(BannerSize size);
std::string_view InterstitialKindName(InterstitialKind kind);
std::string_view RewardedKindName(RewardedKind kind);
std::string_view AdFormatName(AdFormat format);

// Empty for a value outside the list.
std::optional<BannerPlacement> BannerPlacementFromName(std::string_view name);

}  // namespace vex
