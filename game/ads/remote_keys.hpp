/*
 * Names under which the remote settings are looked up, held as compile-time text views so a reader
 * and a listener can share one spelling without owning a copy. The quoted text is what has to
 * match the remote side, character for character; the constant's name may change freely. A value
 * that is absent leaves its setting as it was, so a mistyped key shows up as a setting that
 * quietly keeps its default.
 */
#pragma once

#include <string_view>

namespace vex::RemoteKeys {

// The remote value of each setting. The placements' switches use their placement keys
// (AdKeys): a transition's name, a banner placement's name, AdKeys::kAppOpen.
inline constexpr std::string_view kAdWaitSeconds = "ad_wait_seconds";
inline constexpr std::string_view kTestAds = "test_ads";
inline constexpr std::string_view kAdIds = "ad_unit_ids";
inline constexpr std::string_view kCrossPromoData = "cross_promo_data";
inline constexpr std::string_view kCrossPromoUrlParameters = "cross_promo_url_parameters";
inline constexpr std::string_view kCrossPromo = "cross_promo";
inline constexpr std::string_view kAdsEnabled = "ads_enabled";
inline constexpr std::string_view kRewardedEnabled = "rewarded_enabled";
inline constexpr std::string_view kBannersEnabled = "banners_enabled";
inline constexpr std::string_view kRateUs = "rate_us";
inline constexpr std::string_view kRewardCash = "reward_cash";
inline constexpr std::string_view kNoInternetCheck = "no_internet_check";
inline constexpr std::string_view kFreeRevive = "free_revive";
inline constexpr std::string_view kEndOfRunMinLevels = "end_of_run_min_levels";
inline constexpr std::string_view kReviveCashPrice = "revive_cash_price";
inline constexpr std::string_view kMoreGames = "more_games";
inline constexpr std::string_view kReviveMode = "revive_mode";

}  // namespace vex::RemoteKeys
