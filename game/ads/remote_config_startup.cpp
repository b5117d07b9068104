/*
 * Starts analytics and remote configuration and turns the remote texts into AdSettings. Control
 * runs through a chain of asynchronous steps: dependency check, defaults and fetch, activation,
 * then one pass over the settings. RemoteConfigReady is set only after that pass, so code waiting
 * for it finds the settings filled. RemoteForms parses a text or answers nullopt, and RemoteReader
 * turns nullopt into a setting left alone. Each callback holds a Ref to the hub and does nothing
 * once the hub is gone.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/progression_analytics.hpp"
#include "engine/services/remote_config.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/cross_promo_data.hpp"
#include "game/ads/remote_keys.hpp"
#include "game/ads/remote_values.hpp"
#include "game/ads/rewarded_ads_manager.hpp"

namespace vex {

using AdManagers::AdNetworkManager;

namespace {

// The ad-wait overlay divides by this time and the launch screen waits it out: a second at
// least, five minutes at most.
constexpr std::int32_t kShortestAdWait = 1;
constexpr std::int32_t kLongestAdWait = 300;

// The bounds are tested before the cast because converting an out-of-range double to an integer is
// undefined in C++. 3e9 becomes 2147483647, and -2.9 becomes -2. NaN would pass both tests, so
// callers must hand in a real number.
std::int32_t Saturated(double value) {
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);  // drops the fraction
}

// Keys whose remote value was not of its form, reported once each.
std::set<std::string, std::less<>>& SkippedKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

// Registered during static initialization; after a reset of static state, a malformed key can be
// reported once more.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { SkippedKeys().clear(); });
  return true;
}();

// In-app defaults, shared by several keys each. The in-race and menu banners are plain switches,
// which a switch-and-interval text cannot fill: they have no in-app default and keep the built-in
// one until the server sends theirs.
constexpr std::string_view kDefaultA = "1";
constexpr std::string_view kDefaultB = "1_1";
constexpr std::string_view kDefaultC = "0_1";
// Switched off, but with an interval of 3 already in place should the switch alone be looked at
// later.
constexpr std::string_view kDefaultD = "0_3";
constexpr std::string_view kDefaultE = "0_0";
// Read by ApplyRemoteValues as enabled, first level 1, then every 5.
constexpr std::string_view kDefaultRateUs = "1_1_5";
constexpr std::string_view kDefaultFailSquare = "1_1";
// Read as enabled, 2 uses, up to level 4.
constexpr std::string_view kDefaultFreeRevive = "1_2_4";
constexpr double kDefaultRewardCash = 1000;

// Builds the table handed to RemoteConfig before the fetch. The values are texts in the same forms
// the server uses, except the reward cash, which is a number. Keys left out have no default here,
// so their settings keep what AdSettings holds until a value arrives.
std::map<std::string, ConfigDefault> InAppDefaults() {
  using enum AdTransition;
  std::map<std::string, ConfigDefault> defaults;
  auto put = [&](std::string_view key, std::string_view text) {
    defaults[std::string(key)] = std::string(text);
  };
  for (std::string_view key :
       {RemoteKeys::kAdsEnabled, RemoteKeys::kRewardedEnabled, RemoteKeys::kBannersEnabled})
    put(key, kDefaultA);
  for (std::string_view key :
       {AdKeys::kAppOpen, RemoteKeys::kNoInternetCheck, AdKeys::Banner(BannerPlacement::Win_SqBan),
        AdKeys::Banner(BannerPlacement::Revive_SqBan),
        AdKeys::Banner(BannerPlacement::BannerGamePlay),
        AdKeys::Banner(BannerPlacement::BannerMenu)})
    put(key, kDefaultB);
  for (AdTransition t : {Splash2Home, Fail2other_Levels, Win2others_Levels, Play2Win_Levels,
                         PauseTo, Mode2Garage, Mode2Home})
    put(AdKeys::Transition(t), kDefaultB);
  for (AdTransition t : {Home2Settings, Garage2Home}) put(AdKeys::Transition(t), kDefaultC);
  for (AdTransition t : {Settings2Home, Home2Garage, Garage2Mode, Home2Mode, CarSelect2Game})
    put(AdKeys::Transition(t), kDefaultD);
  for (AdTransition t : {Track2Mode, Mode2Track, Play2Fail_Levels})
    put(AdKeys::Transition(t), kDefaultE);
  put(RemoteKeys::kRateUs, kDefaultRateUs);
  put(AdKeys::Banner(BannerPlacement::Fail_SqBan), kDefaultFailSquare);
  put(RemoteKeys::kFreeRevive, kDefaultFreeRevive);
  defaults[std::string(RemoteKeys::kRewardCash)] = kDefaultRewardCash;
  return defaults;
}

// Reads the remote values into the settings; a value that is absent or not of its form leaves
// what it would fill alone, with one log line per key.
class RemoteReader {
 public:
  std::optional<std::string> Text(std::string_view key) const {
    const ConfigValue value = RemoteConfig::GetValue(key);
    // Static marks a key with neither a server value nor an in-app default. Defaults do pass, so
    // they are written into the settings just like server values.
    if (value.Source() == ValueSource::Static) return std::nullopt;
    return value.StringValue();
  }
  std::optional<std::int32_t> Number(std::string_view key) const {
    return Checked(key, Text(key), RemoteForms::Number);
  }
  std::optional<bool> Boolean(std::string_view key) const {
    return Checked(key, Text(key), RemoteForms::Boolean);
  }
  std::optional<std::vector<std::int32_t>> Parts(std::string_view key, std::size_t count,
                                                 bool placeholderKeeps = false) const {
    const std::optional<std::string> text = Text(key);
    // The placeholder counts as absent, so it neither changes the setting nor uses up the key's
    // one warning.
    if (placeholderKeeps && text && *text == AdSettings::kPlaceholder) return std::nullopt;
    return Checked(key, text, [count](std::string_view t) { return RemoteForms::Parts(t, count); });
  }
  // Writes both values or neither: with "1_x" the second part fails and the switch keeps its state
  // too. Only an exact 1 switches on; 0, 2 and -1 all mean off.
  void SwitchAndInterval(std::string_view key, bool& enabled, std::int32_t& every,
                         bool placeholderKeeps = false) const {
    if (auto parts = Parts(key, 2, placeholderKeeps)) {
      enabled = (*parts)[0] == 1;
      every = (*parts)[1];
    }
  }
  void SwitchOnly(std::string_view key, bool& enabled) const {
    if (auto parts = Parts(key, 1)) enabled = (*parts)[0] == 1;
  }

 private:
  template <class Reader>
  static auto Checked(std::string_view key, const std::optional<std::string>& text, Reader reader)
      -> decltype(reader(std::string_view{})) {
    if (!text) return std::nullopt;
    auto value = reader(*text);
    // The in-app default of the menu and in-race banners shares the switch-and-interval text
    // of its group, which is no boolean: it leaves their settings as they are, unreported.
    const bool fromServer = RemoteConfig::GetValue(key).Source() == ValueSource::Remote;
    // The insertion must stay last in the condition. It marks the key as reported, so running it
    // for a good value or a malformed default would silence the warning for a later bad server
    // value.
    if (!value && fromServer && SkippedKeys().emplace(key).second) {
      Log::Warning("Remote value '{}' = \"{}\" has not its form; the setting keeps its value", key,
                   *text);
    }
    return value;
  }
};

}  // namespace

// Takes a decimal text and drops its fraction, unlike WholeInteger, which refuses one.
std::optional<std::int32_t> RemoteForms::Number(std::string_view text) {
  const std::optional<double> value = ConfigValue::ReadDouble(std::string(text));
  if (!value) return std::nullopt;  // ReadDouble refuses non-finite numbers
  return Saturated(*value);
}

std::optional<bool> RemoteForms::Boolean(std::string_view text) {
  return ConfigValue::ReadBool(std::string(text));
}

// Accepts digits with an optional leading minus and nothing else: from_chars skips no spaces and
// takes no plus sign, and "12a" stops before the end and is refused.
std::optional<std::int32_t> RemoteForms::WholeInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  // Too large even for 64 bits: the sign decides which 32-bit bound stands in, matching what
  // Saturated does with smaller overflows.
  if (error == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<std::int32_t>::min()
                               : std::numeric_limits<std::int32_t>::max();
  }
  if (error != std::errc() || rest != end) return std::nullopt;
  // The detour through double loses nothing that matters, since every 32-bit integer is exact in a
  // double and larger values end at a bound anyway.
  return Saturated(static_cast<double>(value));
}

// Reads the first `count` integers separated by underscores. "1_1_5" with 3 gives 1, 1, 5. Text
// beyond the last wanted part is not looked at, so "1_1" with 1 gives just 1, which lets a
// switch-only setting share a switch-and-interval text. "1" with 2 runs out of parts and is
// refused.
std::optional<std::vector<std::int32_t>> RemoteForms::Parts(std::string_view text,
                                                            std::size_t count) {
  std::vector<std::int32_t> parts;
  std::size_t start = 0;
  while (parts.size() < count) {
    const std::size_t end = text.find('_', start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::optional<std::int32_t> number = WholeInteger(part);
    if (!number) return std::nullopt;
    parts.push_back(*number);
    if (end == std::string_view::npos) break;
    // A trailing underscore puts start at the text's end, where substr still allows an empty part;
    // WholeInteger then refuses it.
    start = end + 1;
  }
  if (parts.size() < count) return std::nullopt;
  return parts;
}

// Also called by NoInternet after a successful retry, so the whole chain down to ApplyRemoteValues
// can run more than once in a process.
void AdAndAnalyticsManager::InitializeAnalytics() {
  ProgressionAnalytics::Initialize();
  Ref<AdAndAnalyticsManager> self(this);
  RemoteConfig::CheckDependencies()->Then([self](Task<DependencyStatus>& task) {
    AdAndAnalyticsManager* hub = self.Get();
    if (!hub) return;
    const DependencyStatus* status = task.Result();
    // A check that ends without a result is treated as unavailable, not as a pass.
    hub->OnDependenciesChecked(status ? *status : DependencyStatus::UnavailableOther);
  });
}

void AdAndAnalyticsManager::InitializeAds() {
  AdNetworkManager* network = AdNetworkManager::instance;
  // Does nothing once the network is initialized, so a retry after a short loss of connection can
  // call it again.
  if (network && !AdNetworkManager::_isInitialized) network->InitializeAdNetwork();
}

void AdAndAnalyticsManager::OnDependenciesChecked(DependencyStatus status) {
  Log::Info("Service dependencies checked at {:.2f} s", Time::ScaledTime());
  // Stopping here leaves RemoteConfigReady untouched; while that is false, the launch screen asks
  // for no splash ad and relies on its time limit.
  if (status != DependencyStatus::Available) {
    Log::Error("Analytics and remote values unavailable: {}", DependencyStatusName(status));
    return;
  }
  StartRemoteConfig();
}

void AdAndAnalyticsManager::StartRemoteConfig() {
  // Defaults go in ahead of the fetch, so that a key the server does not send still has a value
  // when the settings are filled.
  RemoteConfig::SetDefaults(InAppDefaults());
  Ref<AdAndAnalyticsManager> self(this);
  RemoteConfig::Fetch(0)->Then([self](Task<std::monostate>& task) {
    if (AdAndAnalyticsManager* hub = self.Get()) {
      hub->FetchComplete(task.Status() == TaskStatus::Succeeded);
    }
  });
  Analytics::SetAnalyticsCollectionEnabled(true);
}

// Tells two failures apart. A task that did not succeed ends the chain, whereas one that finished
// with a bad fetch status goes on to activation, so values held from before are applied and
// RemoteConfigReady is still set.
void AdAndAnalyticsManager::FetchComplete(bool completed) {
  if (!completed) {
    Log::Error("Remote values: the fetch did not complete");
    return;
  }
  const ConfigInfo info = RemoteConfig::Info();
  if (info.lastFetchStatus != LastFetchStatus::Success) {
    Log::Error("Remote values: fetch ended {}; activating the values held",
               LastFetchStatusName(info.lastFetchStatus));
  }
  Ref<AdAndAnalyticsManager> self(this);
  // The activation's own result is not read: the settings are filled whichever way it ended.
  RemoteConfig::Activate()->Then([self](Task<bool>&) {
    if (AdAndAnalyticsManager* hub = self.Get()) hub->OnRemoteValuesActivated();
  });
}

void AdAndAnalyticsManager::OnRemoteValuesActivated() {
  AnalyticsReady = true;
  ApplyRemoteValues();
  Log::Info("Remote values applied (fetched at {} ms)", RemoteConfig::Info().fetchTimeMilliseconds);
  // Must follow ApplyRemoteValues: the launch screen reads the ad wait and the splash rule once it
  // sees this flag.
  RemoteConfigReady = true;
}

// Fills the settings from top to bottom; an absent or malformed value leaves its setting as it
// was. Some steps depend on earlier ones: the test switch is read before the ad ids are set, and
// the cross-promo data and parameters before the loader runs.
void AdAndAnalyticsManager::ApplyRemoteValues() {
  using enum AdTransition;
  AdSettings& s = AdSettings::Current();
  const RemoteReader remote;

  if (auto seconds = remote.Number(RemoteKeys::kAdWaitSeconds)) {
    // A remote 0 becomes 1 and 900 becomes 300.
    s.AdWaitSeconds = std::clamp(*seconds, kShortestAdWait, kLongestAdWait);
  }
  if (auto test = remote.Boolean(RemoteKeys::kTestAds)) s.TestAds = *test;
  if (AdNetworkManager* network = AdNetworkManager::instance) {
    network->SetIDs(s.TestAds, remote.Text(RemoteKeys::kAdIds).value_or(std::string()));
  }
  if (auto data = remote.Text(RemoteKeys::kCrossPromoData)) s.CrossPromoData = *data;
  if (auto parameters = remote.Text(RemoteKeys::kCrossPromoUrlParameters)) {
    s.CrossPromoUrlParameters = *parameters;
  }
  if (crossPromoDataLoader_) crossPromoDataLoader_->LoadCrossPromoData(nullptr);
  remote.SwitchAndInterval(RemoteKeys::kCrossPromo, s.CrossPromoEnabled, s.CrossPromoEvery, true);
  // Parsed without the reader's check, so a malformed text is passed over with no warning. The
  // whole text must be one integer: "1_1" would be refused here, though SwitchOnly takes it.
  if (auto text = remote.Text(RemoteKeys::kAdsEnabled); text && *text != AdSettings::kPlaceholder) {
    if (auto whole = RemoteForms::WholeInteger(*text)) s.AdsEnabled = *whole == 1;
  }
  remote.SwitchAndInterval(AdKeys::Transition(Splash2Home), s.Rule(Splash2Home).enabled,
                           s.Rule(Splash2Home).every);
  remote.SwitchOnly(RemoteKeys::kRewardedEnabled, s.RewardedEnabled);
  remote.SwitchAndInterval(AdKeys::kAppOpen, s.AppOpenEnabled, s.AppOpenEvery, true);
  if (auto banners = remote.Boolean(RemoteKeys::kBannersEnabled)) s.BannersEnabled = *banners;
  for (int i = 0; i < kAdTransitionCount; ++i) {
    const auto t = static_cast<AdTransition>(i);
    // The splash rule was filled above, and transitions not marked as counted take no remote rule.
    if (t == Splash2Home || !InfoOf(t).counted) continue;
    remote.SwitchAndInterval(AdKeys::Transition(t), s.Rule(t).enabled, s.Rule(t).every);
  }
  if (auto rate = remote.Parts(RemoteKeys::kRateUs, 3)) {
    s.RateUsEnabled = (*rate)[0] == 1;
    s.RateUsFirstLevel = (*rate)[1];
    s.RateUsEvery = (*rate)[2];
  }
  if (auto cash = remote.Number(RemoteKeys::kRewardCash)) {
    // A negative amount becomes 0, and nothing above the cap gets through.
    s.RewardCash = std::clamp(*cash, 0, RewardedAdsManager::kCashRewardCap);
  }
  remote.SwitchOnly(RemoteKeys::kNoInternetCheck, s.NoInternetCheckEnabled);
  // These two banners use only the switch, but their text must still have two valid parts to be
  // accepted.
  std::int32_t unusedInterval = 0;
  remote.SwitchAndInterval(AdKeys::Banner(BannerPlacement::Win_SqBan),
                           s.Banner(BannerPlacement::Win_SqBan), unusedInterval);
  remote.SwitchAndInterval(AdKeys::Banner(BannerPlacement::Fail_SqBan),
                           s.Banner(BannerPlacement::Fail_SqBan), unusedInterval);
  remote.SwitchAndInterval(AdKeys::Banner(BannerPlacement::Revive_SqBan),
                           s.Banner(BannerPlacement::Revive_SqBan), s.ReviveSqBanEvery);
  if (auto revive = remote.Parts(RemoteKeys::kFreeRevive, 3)) {
    // Kept as the number sent, not reduced to on or off like the other switches.
    s.FreeReviveEnabled = (*revive)[0];
    s.FreeReviveUses = (*revive)[1];
    s.FreeReviveMaxLevel = (*revive)[2];
  }
  if (auto levels = remote.Number(RemoteKeys::kEndOfRunMinLevels)) s.EndOfRunMinLevels = *levels;
  if (auto price = remote.Number(RemoteKeys::kReviveCashPrice)) s.ReviveCashPrice = *price;
  if (auto more = remote.Boolean(RemoteKeys::kMoreGames)) s.MoreGamesEnabled = *more;
  if (auto mode = remote.Number(RemoteKeys::kReviveMode)) s.ReviveMode = *mode;
  for (BannerPlacement banner : {BannerPlacement::BannerMenu, BannerPlacement::BannerGamePlay,
                                 BannerPlacement::BannerGarage, BannerPlacement::BannerModeSelect,
                                 BannerPlacement::BannerLevelSelect, BannerPlacement::BannerPause,
                                 BannerPlacement::BannerRevive, BannerPlacement::BannerResult}) {
    if (auto on = remote.Boolean(AdKeys::Banner(banner))) s.Banner(banner) = *on;
  }
  // The run's continue offer reads its price and mode from here.
  AdAndAnalyticsManager::reviveCoinPrice = s.ReviveCashPrice;
  AdAndAnalyticsManager::reviveOfferMode = s.ReviveMode;
}

}  // namespace vex
