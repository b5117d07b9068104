/*
 * Supplies the fixed facts of the screen transitions and the process-wide ad settings with their
 * defaults. The facts are a constant table indexed by transition, while the settings are one
 * mutable object that callers reach through Current. A state reset puts the defaults back into
 * that same object.
 */
#include "game/ads/ad_settings.hpp"

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

using enum AdTransition;

// Built at compile time. A transition not assigned here, such as Home2Settings, keeps the
// TransitionInfo defaults: Default kind, no own label, no held scene, no level gate, counted.
constexpr std::array<TransitionInfo, kAdTransitionCount> kInfo = [] {
  std::array<TransitionInfo, kAdTransitionCount> info{};
  auto at = [&](AdTransition t) -> TransitionInfo& { return info[static_cast<std::size_t>(t)]; };
  at(PauseTo) = {InterstitialKind::Default, "Pause_Interstitial", true, false, true};
  at(Fail2other_Levels) = {InterstitialKind::Default, "Fail_Interstitial", true, false, true};
  at(CarSelect2Game) = {InterstitialKind::Default, "CarSelect_Interstitial", true, false, true};
  at(Win2others_Levels) = {InterstitialKind::Default, {}, true, false, true};
  at(Play2Win_Levels) = {InterstitialKind::WinFail, {}, false, true, true};
  at(Splash2Home) = {InterstitialKind::Splash, {}, false, false, true};
  at(Play2Fail_Levels) = {InterstitialKind::WinFail, {}, false, true, true};
  at(GameplayToEndless) = {InterstitialKind::WinFail, {}, false, true, true};
  at(GameplayToTimeAttact) = {InterstitialKind::WinFail, {}, false, true, true};
  at(GamewinToHome) = {InterstitialKind::Default, {}, false, false, false};
  at(Result2other_TimeTrial) = {InterstitialKind::Default, "TimeTrial_Interstitial", true, false,
                                true};
  at(Result2other_Endless) = {InterstitialKind::Default, "Endless_Interstitial", true, false, true};
  return info;
}();

// Assigns into the existing object, so references obtained from Current stay valid over a reset
// and then read the defaults.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { AdSettings::Current() = AdSettings{}; });
  return true;
}();

}  // namespace

// The index is not range-checked: the argument must be one of the listed transitions.
const TransitionInfo& InfoOf(AdTransition transition) {
  return kInfo[static_cast<std::size_t>(transition)];
}

AdSettings& AdSettings::Current() {
  static AdSettings settings;
  return settings;
}

// Transitions not named here keep PlacementRule's own defaults, off with an interval of 1;
// CarSelect2Game is one of them.
std::array<PlacementRule, kAdTransitionCount> AdSettings::DefaultTransitions() {
  std::array<PlacementRule, kAdTransitionCount> rules{};
  auto set = [&](AdTransition t, bool enabled, std::int32_t every) {
    rules[static_cast<std::size_t>(t)] = {enabled, every};
  };
  set(PauseTo, true, 1);
  set(Fail2other_Levels, true, 1);
  set(Win2others_Levels, true, 1);
  set(Play2Win_Levels, true, 1);
  set(Home2Mode, false, 3);
  set(Splash2Home, true, 1);
  // These begin switched off with an interval of 0, unlike the unnamed ones, whose interval is 1.
  for (AdTransition t : {Garage2Mode, Mode2Garage, Track2Mode, Mode2Track}) set(t, false, 0);
  set(GamewinToHome, false, 0);
  return rules;
}

// Only the three square banners start switched on; value-initialisation leaves the other eight
// false.
std::array<bool, kBannerPlacementCount> AdSettings::DefaultBanners() {
  std::array<bool, kBannerPlacementCount> banners{};
  banners[static_cast<std::size_t>(BannerPlacement::Win_SqBan)] = true;
  banners[static_cast<std::size_t>(BannerPlacement::Fail_SqBan)] = true;
  banners[static_cast<std::size_t>(BannerPlacement::Revive_SqBan)] = true;
  return banners;
}

// The key is the transition's name in the vocabulary, so changing that text also changes the
// remote key.
std::string_view AdKeys::Transition(AdTransition transition) {
  return AdTransitionName(transition);
}

std::string_view AdKeys::Banner(BannerPlacement placement) {
  return BannerPlacementName(placement);
}

}  // namespace vex
