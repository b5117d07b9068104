/*
 * Turns game and ad happenings into reports for two services: Analytics gets named events and user
 * properties, ProgressionAnalytics gets progression and resource events. Level ends share LevelEnd
 * and both currency directions share Currency, so each pair differs only in the event name and
 * status or flow passed in. Reports guarded by Ready are dropped while it is false, not kept for
 * later. The ad reports go to Analytics alone, under a name made from the ad format and a suffix.
 */
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/progression_analytics.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/race/results/completion_marks.hpp"

namespace vex {
namespace {

// The game's own event, parameter and property names.
constexpr const char* kEventLevelFail = "level_fail";
constexpr const char* kEventLevelsCleared = "levels_cleared";
constexpr const char* kEventDaysMonth = "played_30_days";
constexpr const char* kEventDaysWeek = "played_7_days";
constexpr const char* kEventDaysFirst = "played_first_days";
constexpr const char* kEventDayZero = "played_day_zero";
constexpr const char* kParameterMode = "mode";
// Filled in two ways: LevelStart sends the caller's text unchanged, LevelEnd sends the label built
// by CarLabel.
constexpr const char* kParameterCar = "car";
constexpr const char* kParameterReward = "reward";
constexpr const char* kParameterCount = "count";
constexpr const char* kParameterAdUnit = "ad_unit";
constexpr const char* kParameterContext = "context";
constexpr const char* kParameterError = "error_message";
constexpr const char* kParameterValueMicros = "value_micros";
constexpr const char* kParameterCurrency = "currency";
constexpr const char* kParameterPrecision = "precision";
constexpr const char* kPropertyLevelStatus = "level_status";
// LevelStart and LevelEnd both write this property, in different layouts, so a reader of the
// values has to expect either form.
constexpr const char* kPropertyLastLevel = "last_level";
constexpr const char* kPropertyDaysPlayed = "days_played";
constexpr const char* kPropertyConsecutiveDays = "consecutive_days";
constexpr const char* kPropertyDaysMilestone = "days_milestone";
constexpr const char* kStatusStarted = "started";
constexpr const char* kStatusCompleted = "completed";
constexpr const char* kStatusFailed = "failed";
constexpr const char* kSeparatorLevel = "_";
// Lower case here, upper case in kCarLabel: car 2 reads "_car2" inside the joined level text and
// "Car2" as an event parameter.
constexpr const char* kSeparatorCar = "_car";
constexpr const char* kSeparatorReward = "_reward";
constexpr const char* kCarLabel = "Car";
constexpr const char* kDaysPrefix = "PlayedDays_";
constexpr const char* kConsecutivePrefix = "ConsecutiveDays_";
constexpr const char* kMilestone = "PlayedDaysMilestone";

// Read afresh on each call, so reports begin with the first call after the flag turns true.
bool Ready() {
  return AdAndAnalyticsManager::AnalyticsReady;
}

std::string CarLabel(int number) {
  return fmt::format("{}{}", kCarLabel, number);
}

// Shared by LevelComplete and LevelFail. The event name, status text and progression status come
// in separately and must describe the same outcome, since nothing here checks them against each
// other.
void LevelEnd(const char* event, const char* status, ProgressionStatus progression,
              const std::string& mode, const std::string& level, int carNumber, int reward) {
  if (!Ready()) return;
  Analytics::LogEvent(event, {{kParameterMode, mode},
                              {Analytics::kParameterLevelName, level},
                              {kParameterCar, CarLabel(carNumber)},
                              {kParameterReward, reward}});
  Analytics::SetUserProperty(kPropertyLevelStatus, status);
  // Mode "Career", level "5", car 2 and reward 300 give "Career_5_car2_reward300". The same text
  // serves as user property and progression name, so a change of layout changes both.
  const std::string joined = fmt::format("{}{}{}{}{}{}{}", mode, kSeparatorLevel, level,
                                         kSeparatorCar, carNumber, kSeparatorReward, reward);
  Analytics::SetUserProperty(kPropertyLastLevel, joined);
  ProgressionAnalytics::AddProgressionEvent(progression, joined);
  Log::Info("Analytics: level {} {} {}", status, mode, level);
}

// Shared by spending and earning. The amount is passed on with the sign it came with; the
// direction is told by the event name and the flow.
void Currency(const char* event, ResourceFlow flow, const std::string& currency, double amount,
              const std::string& itemType, const std::string& itemId) {
  if (!Ready()) return;
  Analytics::LogEvent(event, {{Analytics::kParameterVirtualCurrencyName, currency},
                              {Analytics::kParameterValue, amount},
                              {Analytics::kParameterItemCategory, itemType},
                              {Analytics::kParameterItemId, itemId}});
  // This service takes a float, the event above the full double. Whole amounts are exact in a
  // float up to 16,777,216; one more, 16,777,217, arrives here as 16,777,216.
  ProgressionAnalytics::AddResourceEvent(flow, currency, static_cast<float>(amount), itemType,
                                         itemId);
}

// The suffix brings its own underscore, as nothing is put between the two parts: a format named
// "banner" with "_loaded" gives "banner_loaded". A change in AdFormatName therefore renames every
// ad event.
std::string AdEventName(AdFormat format, std::string_view suffix) {
  return fmt::format("{}{}", AdFormatName(format), suffix);
}

}  // namespace

void AdAndAnalyticsManager::LevelStart(const std::string& mode, const std::string& level,
                                       const std::string& car) {
  if (!Ready()) return;
  Analytics::LogEvent(
      Analytics::kEventLevelStart,
      {{kParameterMode, mode}, {Analytics::kParameterLevelName, level}, {kParameterCar, car}});
  Analytics::SetUserProperty(kPropertyLevelStatus, kStatusStarted);
  // The car is joined with the plain separator and no reward follows: "Career", "5" and "Car2"
  // give "Career_5_Car2".
  Analytics::SetUserProperty(kPropertyLastLevel, fmt::format("{}{}{}{}{}", mode, kSeparatorLevel,
                                                             level, kSeparatorLevel, car));
  // Start passes mode, car and level as three separate parts, in that order, while the end of a
  // level passes one joined text.
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Start, mode, car, level);
  Log::Info("Analytics: level start {} {} {}", mode, level, car);
}

void AdAndAnalyticsManager::LevelComplete(const std::string& mode, const std::string& level,
                                          int carNumber, int reward) {
  LevelEnd(Analytics::kEventLevelEnd, kStatusCompleted, ProgressionStatus::Complete, mode, level,
           carNumber, reward);
}

void AdAndAnalyticsManager::LevelFail(const std::string& mode, const std::string& level,
                                      int carNumber, int reward) {
  LevelEnd(kEventLevelFail, kStatusFailed, ProgressionStatus::Fail, mode, level, carNumber, reward);
}

// Has no Ready test, so it reports whenever it is called. The number is the total at the moment of
// the call, not the gain since the last report.
void AdAndAnalyticsManager::LogLevelsCleared() {
  const std::int32_t cleared = CompletionMarks::CompletedCount();
  Analytics::LogEvent(kEventLevelsCleared, {{kParameterCount, cleared}});
  Log::Info("Analytics: {} career levels cleared", cleared);
}

// Sink marks currency leaving the player; the matching earn report uses Source. Swapping them
// would contradict the event name sent beside it.
void AdAndAnalyticsManager::SpendVirtualCurrency(const std::string& currency, double amount,
                                                 const std::string& itemType,
                                                 const std::string& itemId) {
  Currency(Analytics::kEventSpendVirtualCurrency, ResourceFlow::Sink, currency, amount, itemType,
           itemId);
}

void AdAndAnalyticsManager::EarnVirtualCurrency(const std::string& currency, double amount,
                                                const std::string& itemType,
                                                const std::string& itemId) {
  Currency(Analytics::kEventEarnVirtualCurrency, ResourceFlow::Source, currency, amount, itemType,
           itemId);
}

// The name goes out as the event name itself, without parameters or a prefix.
void AdAndAnalyticsManager::LogEvent(const std::string& name) {
  if (!Ready()) return;
  Analytics::LogEvent(name);
  Log::Info("Analytics event: {}", name);
}

// Sends exactly what LogEvent sends; only the local log line differs. A button and an event with
// the same name can't be told apart in the reports.
void AdAndAnalyticsManager::LogButtonEvent(const std::string& name) {
  if (!Ready()) return;
  Analytics::LogEvent(name);
  Log::Info("Analytics button: {}", name);
}

// Sends three things for one day count: the property with the exact number, a bucket event with
// the stored level, and a progression entry.
void AdAndAnalyticsManager::Total_played_days(int days) {
  if (!Ready()) return;
  Analytics::SetUserProperty(kPropertyDaysPlayed, fmt::format("{}", days));
  const std::int32_t level = KeyValueStore::Instance().GetInt(AdTexts::kPlayedLevel);
  // The largest bound is tested first, because 45 days would satisfy all three lower bounds. So 30
  // gives the month event, 29 and 7 the week event, 6 and 1 the first-days event, and 0 the
  // day-zero event.
  const char* event = days >= 30  ? kEventDaysMonth
                      : days >= 7 ? kEventDaysWeek
                      : days >= 1 ? kEventDaysFirst
                      : days == 0 ? kEventDayZero
                                  : nullptr;
  // A negative count has no bucket and sends no event, yet the property above and the progression
  // entry below still go out.
  if (event) Analytics::LogEvent(event, {{Analytics::kParameterLevel, level}});
  // The number is part of the name, so 12 days gives "PlayedDays_12" and each day count is an
  // entry of its own.
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Complete,
                                            fmt::format("{}{}", kDaysPrefix, days));
}

// Has no bucket event: 4 days in a row set the property to "4" and add the progression entry
// "ConsecutiveDays_4".
void AdAndAnalyticsManager::Consistent_days(int days) {
  if (!Ready()) return;
  Analytics::SetUserProperty(kPropertyConsecutiveDays, fmt::format("{}", days));
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Complete,
                                            fmt::format("{}{}", kConsecutivePrefix, days));
}

// The count reaches the user property only; the progression entry has the same fixed name for
// every milestone.
void AdAndAnalyticsManager::RecordPlayedDaysMilestone(int count) {
  if (!Ready()) return;
  Analytics::SetUserProperty(kPropertyDaysMilestone, fmt::format("{}", count));
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Complete, kMilestone);
}

// Like the other ad reports, this one doesn't test Ready, so ads loaded before the first remote
// values are still reported. The views are copied into strings, so the parameters own their text.
void AdAndAnalyticsManager::LogAdLoaded(AdFormat format, std::string_view adUnit,
                                        std::string_view context) {
  Analytics::LogEvent(AdEventName(format, "_loaded"), {{kParameterAdUnit, std::string(adUnit)},
                                                       {kParameterContext, std::string(context)}});
}

// The error text is passed on unshortened and unsorted, under the same parameter as in
// LogAdShowFailed; the event name tells a failed load from a failed show.
void AdAndAnalyticsManager::LogAdLoadFailed(AdFormat format, std::string_view adUnit,
                                            std::string_view context, std::string_view error) {
  Analytics::LogEvent(AdEventName(format, "_load_failed"),
                      {{kParameterAdUnit, std::string(adUnit)},
                       {kParameterContext, std::string(context)},
                       {kParameterError, std::string(error)}});
}

// The value is sent as given, with no scaling: 12500 goes out as 12500. Currency and precision
// travel in the same event, since the number can't be read without them.
void AdAndAnalyticsManager::LogAdPaid(AdFormat format, std::string_view adUnit,
                                      std::string_view context, double valueMicros,
                                      std::string_view currency, std::string_view precision) {
  Analytics::LogEvent(AdEventName(format, "_paid"),
                      {{kParameterAdUnit, std::string(adUnit)},
                       {kParameterContext, std::string(context)},
                       {kParameterValueMicros, valueMicros},
                       {kParameterCurrency, std::string(currency)},
                       {kParameterPrecision, std::string(precision)}});
}

// Carries the same ad unit and context parameters as the loaded, clicked, opened and closed
// reports, so one ad can be followed through them by those two values.
void AdAndAnalyticsManager::LogAdImpression(AdFormat format, std::string_view adUnit,
                                            std::string_view context) {
  Analytics::LogEvent(
      AdEventName(format, "_impression"),
      {{kParameterAdUnit, std::string(adUnit)}, {kParameterContext, std::string(context)}});
}

void AdAndAnalyticsManager::LogAdClicked(AdFormat format, std::string_view adUnit,
                                         std::string_view context) {
  Analytics::LogEvent(AdEventName(format, "_clicked"), {{kParameterAdUnit, std::string(adUnit)},
                                                        {kParameterContext, std::string(context)}});
}

void AdAndAnalyticsManager::LogAdOpened(AdFormat format, std::string_view adUnit,
                                        std::string_view context) {
  Analytics::LogEvent(AdEventName(format, "_opened"), {{kParameterAdUnit, std::string(adUnit)},
                                                       {kParameterContext, std::string(context)}});
}

void AdAndAnalyticsManager::LogAdClosed(AdFormat format, std::string_view adUnit,
                                        std::string_view context) {
  Analytics::LogEvent(AdEventName(format, "_closed"), {{kParameterAdUnit, std::string(adUnit)},
                                                       {kParameterContext, std::string(context)}});
}

// Differs from LogAdLoadFailed in the suffix alone; keep the two parameter lists alike so that
// errors of both kinds can be compared.
void AdAndAnalyticsManager::LogAdShowFailed(AdFormat format, std::string_view adUnit,
                                            std::string_view context, std::string_view error) {
  Analytics::LogEvent(AdEventName(format, "_show_failed"),
                      {{kParameterAdUnit, std::string(adUnit)},
                       {kParameterContext, std::string(context)},
                       {kParameterError, std::string(error)}});
}

}  // namespace vex
