/*
 * Shapes progression, resource, ad and revenue events into records and appends them to the
 * analytics log. Each recording method first asks Accepting, which lets events through only once
 * Initialize has run and warns about the first one dropped. The name functions turn the enums into
 * the text stored in the records. The two state flags return to their defaults on a relaunch.
 */
#include "engine/services/progression_analytics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/services/analytics_log.hpp"

namespace vex {
namespace {

struct ProgressionState {
  bool initialized = false;
  // Limits the warning about dropped events to one until the state is reset.
  bool dropReported = false;
};

ProgressionState& State() {
  static ProgressionState state;
  return state;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh process has it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = ProgressionState{}; });
  return true;
}();

}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a value outside the enum. The switch has no default case, so a compiler can
  // point out a new enumerator that lacks a name.
  return "Unknown";
}

const char* ResourceFlowName(ResourceFlow flow) {
  // Whatever is not Source is named "Sink", so a third flow would need its own branch here.
  return flow == ResourceFlow::Source ? "Source" : "Sink";
}

const char* AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Show:
      return "Show";
    case AdAction::FailedShow:
      return "FailedShow";
    case AdAction::Clicked:
      return "Clicked";
    case AdAction::Loaded:
      return "Loaded";
    case AdAction::Open:
      return "Open";
    case AdAction::Close:
      return "Close";
    case AdAction::RewardReceived:
      return "RewardReceived";
  }
  return "Unknown";
}

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::RewardedVideo:
      return "RewardedVideo";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Banner:
      return "Banner";
    case AdType::AppOpen:
      return "AppOpen";
  }
  return "Unknown";
}

void ProgressionAnalytics::Initialize() {
  // A repeated call changes nothing and logs nothing.
  if (!State().initialized) Log::Info("Progression analytics started");
  State().initialized = true;
}

bool ProgressionAnalytics::IsInitialized() {
  return State().initialized;
}

// `what` serves only the warning. If an ad event and then a resource event arrive before start-up,
// the warning names the ad event and the second is dropped silently.
bool ProgressionAnalytics::Accepting(std::string_view what) {
  if (State().initialized) return true;
  if (!State().dropReported) {
    State().dropReported = true;
    Log::Warning(
        "Progression analytics is not started; dropping the {} event and any until it starts",
        what);
  }
  return false;
}

void ProgressionAnalytics::AddProgressionEvent(ProgressionStatus status,
                                               std::string_view progression1,
                                               std::string_view progression2,
                                               std::string_view progression3) {
  if (!Accepting("progression")) return;
  // json::array keeps the value an array even with a single text. The first text is written even
  // when it is empty.
  nlohmann::json parts = nlohmann::json::array({std::string(progression1)});
  // An empty middle text is kept when a third follows, so positions do not shift: "a", "", "c"
  // stays three entries, while "a", "", "" becomes just "a".
  if (!progression2.empty() || !progression3.empty()) parts.push_back(std::string(progression2));
  if (!progression3.empty()) parts.push_back(std::string(progression3));
  AnalyticsLog::Append(
      {"progression", "progression", ProgressionStatusName(status), {{"progression", parts}}});
}

void ProgressionAnalytics::AddResourceEvent(ResourceFlow flow, std::string_view currency,
                                            float amount, std::string_view itemType,
                                            std::string_view itemId) {
  if (!Accepting("resource")) return;
  // The views are copied into strings, so the record does not depend on the caller's buffers.
  AnalyticsLog::Append({"progression",
                        "resource",
                        ResourceFlowName(flow),
                        {{"currency", std::string(currency)},
                         {"amount", amount},
                         {"itemType", std::string(itemType)},
                         {"itemId", std::string(itemId)}}});
}

void ProgressionAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                      std::string_view placement) {
  if (!Accepting("ad")) return;
  // Action and type are stored by name, so reordering the enums does not change what the records
  // say.
  AnalyticsLog::Append({"progression",
                        "ad",
                        AdActionName(action),
                        {{"adType", AdTypeName(type)},
                         {"sdk", std::string(sdkName)},
                         {"placement", std::string(placement)}}});
}

void ProgressionAnalytics::RecordAdRevenue(std::string_view adUnitId, const ResponseInfo& response,
                                           const std::optional<AdValue>& value) {
  if (!Accepting("ad revenue")) return;
  // A braced list of pairs that each begin with a string becomes a JSON object, which lets the
  // fields below be added by key.
  nlohmann::json fields = {{"adUnitId", std::string(adUnitId)},
                           {"responseId", response.responseId},
                           {"adapter", response.adapterName}};
  // Without a value these three fields are left out rather than written as zero, so a reader can
  // tell an unreported value from a reported zero.
  if (value) {
    fields["valueMicros"] = value->valueMicros;
    fields["currency"] = value->currencyCode;
    fields["precision"] = AdValuePrecisionName(value->precision);
  }
  AnalyticsLog::Append({"progression", "ad_revenue", "impression", std::move(fields)});
}

}  // namespace vex
