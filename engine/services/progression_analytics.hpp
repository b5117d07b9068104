#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ad_types.hpp"

namespace vex {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, FailedShow, Clicked, Loaded, Open, Close, RewardReceived };
enum class AdType { RewardedVideo, Interstitial, Banner, AppOpen };

const char* ProgressionStatusName(ProgressionStatus status);
const char* ResourceFlowName(ResourceFlow flow);
const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);

// The second analytics service stand-in: progression, resource and ad events and an ad-revenue
// recorder. Like the real service it accepts events only after Initialize; earlier ones are
// dropped with a log line. Records go to AnalyticsLog (service "progression").
class ProgressionAnalytics {
 public:
  static void Initialize();
  static bool IsInitialized();

  // Up to three progression texts; empty trailing ones are left out.
  static void AddProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                  std::string_view progression2 = {},
                                  std::string_view progression3 = {});
  static void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                               std::string_view itemType, std::string_view itemId);
  static void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                         std::string_view placement);
  // Revenue of an impression of the unit, as the ad reported it.
  static void RecordAdRevenue(std::string_view adUnitId, const ResponseInfo& response,
                              const std::optional<AdValue>& value = std::nullopt);

 private:
  static bool Accepting(std::string_view what);
};

}  // namespace vex
