#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vex {

// One event parameter: a text, a floating-point number or a 64-bit integer.
struct AnalyticsParameter {
  using Value = std::variant<std::string, double, std::int64_t>;

  AnalyticsParameter(std::string name, std::string value)
      : name(std::move(name)), value(std::move(value)) {}
  AnalyticsParameter(std::string name, const char* value)
      : name(std::move(name)), value(std::string(value)) {}
  AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, int value)
      : name(std::move(name)), value(std::int64_t{value}) {}

  std::string name;
  Value value;
};

// The main analytics service stand-in: named events with typed parameters and user properties,
// with the service's predefined names. While collection is switched off, calls are dropped.
// Records go to AnalyticsLog (service "main").
class Analytics {
 public:
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterLevelName = "level_name";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterItemId = "item_id";
  static constexpr const char* kParameterItemCategory = "item_category";
  static constexpr const char* kParameterSuccess = "success";

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters);
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool IsCollectionEnabled();
};

}  // namespace vex
