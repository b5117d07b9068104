/*
 * Turns the ad vocabulary's enum values into their texts, and a banner placement's text back into
 * its value. Each enum has a constant table in the same order as its values, and the public
 * functions share one bounds-checked lookup. The texts have static storage, so the returned views
 * stay valid for the whole run. Since the settings also use the transition and banner names as
 * remote keys, a changed text affects more than reports.
 */
#include "game/ads/ad_vocabulary.hpp"

#include <array>

namespace vex {
namespace {

// Gives an empty view for a value outside the table. A negative value becomes a very large index
// in the cast and fails the same test.
template <std::size_t N, class Enum>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view{};
}

// Position is the only link to the enum: RewardType::Gold is 6 and names[6] is "Gold". A value
// inserted in the enum needs its text at the same place here, or the later names shift.
constexpr std::array<std::string_view, 14> kRewardTypes{
    "None",  "Cash",      "SkipLevel", "LevelUp", "DailyReward", "GameOver", "Gold",
    "Nitro", "NitroMenu", "Engine",    "Brake",   "Handling",    "Revive",   "PlayInfinite"};

// Sized by the shared count. Too many texts fail to compile, but too few do not: the rest would be
// empty views.
constexpr std::array<std::string_view, kBannerPlacementCount> kBannerPlacements{
    "Win_SqBan",    "Fail_SqBan",       "Revive_SqBan",      "BannerMenu",
    "BannerGarage", "BannerModeSelect", "BannerLevelSelect", "BannerPause",
    "BannerRevive", "BannerResult",     "BannerGamePlay"};

// The order must follow AdTransition: PauseTo is 3 and Win2others_Levels is 6, counted from zero.
constexpr std::array<std::string_view, kAdTransitionCount> kTransitions{"Home2Settings",
                                                                        "Settings2Home",
                                                                        "Home2Garage",
                                                                        "PauseTo",
                                                                        "Fail2other_Levels",
                                                                        "CarSelect2Game",
                                                                        "Win2others_Levels",
                                                                        "Play2Win_Levels",
                                                                        "Home2Mode",
                                                                        "Splash2Home",
                                                                        "Mode2Home",
                                                                        "Garage2Home",
                                                                        "Garage2Mode",
                                                                        "Mode2Garage",
                                                                        "Track2Mode",
                                                                        "Mode2Track",
                                                                        "Play2Fail_Levels",
                                                                        "GameplayToEndless",
                                                                        "GameplayToTimeAttact",
                                                                        "GamewinToHome",
                                                                        "Result2other_TimeTrial",
                                                                        "Result2other_Endless"};

// BannerSize::None is the last value, 3, and has the text "None"; an empty result therefore means
// a value outside the list, not None.
constexpr std::array<std::string_view, 4> kBannerSizes{"Standard", "Adaptive", "MediumRectangle",
                                                       "None"};
constexpr std::array<std::string_view, 3> kInterstitialKinds{"Default", "Splash", "WinFail"};
constexpr std::array<std::string_view, 2> kRewardedKinds{"Default", "Revive"};
constexpr std::array<std::string_view, 4> kFormats{"Interstitial", "Banner", "Rewarded", "AppOpen"};

}  // namespace

std::string_view RewardTypeName(RewardType type) {
  return NameIn(kRewardTypes, type);
}
std::string_view BannerPlacementName(BannerPlacement placement) {
  return NameIn(kBannerPlacements, placement);
}
std::string_view AdTransitionName(AdTransition transition) {
  return NameIn(kTransitions, transition);
}
std::string_view BannerSizeName(BannerSize size) {
  return NameIn(kBannerSizes, size);
}
std::string_view InterstitialKindName(InterstitialKind kind) {
  return NameIn(kInterstitialKinds, kind);
}
std::string_view RewardedKindName(RewardedKind kind) {
  return NameIn(kRewardedKinds, kind);
}
std::string_view AdFormatName(AdFormat format) {
  return NameIn(kFormats, format);
}

// The match is exact and case-sensitive. The cast back works because the enum is numbered from 0
// without gaps: "BannerPause" is found at 7, which is BannerPlacement::BannerPause. An empty name
// matches no entry.
std::optional<BannerPlacement> BannerPlacementFromName(std::string_view name) {
  for (std::size_t i = 0; i < kBannerPlacements.size(); ++i) {
    if (kBannerPlacements[i] == name) return static_cast<BannerPlacement>(i);
  }
  return std::nullopt;
}

}  // namespace vex
