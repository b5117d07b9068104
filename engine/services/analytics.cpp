/*
 * Turns analytics calls into records for AnalyticsLog under the service name "main". One
 * process-wide switch, on at first, is checked before a record is built, so calls made while it is
 * off are lost and not queued.
 */
#include "engine/services/analytics.hpp"

#include "engine/services/analytics_log.hpp"

namespace vex {
namespace {

bool& CollectionEnabled() {
  static bool enabled = true;
  return enabled;
}

}  // namespace

void Analytics::LogEvent(std::string_view name) {
  LogEvent(name, {});
}

void Analytics::LogEvent(std::string_view name,
                         std::initializer_list<AnalyticsParameter> parameters) {
  if (!CollectionEnabled()) return;
  AnalyticsRecord record{"main", "event", std::string(name), nlohmann::json::object()};
  for (const AnalyticsParameter& parameter : parameters) {
    // Each value keeps its own type in the JSON, text or number; a repeated parameter name
    // overwrites the earlier value.
    std::visit([&](const auto& value) { record.fields[parameter.name] = value; }, parameter.value);
  }
  AnalyticsLog::Append(std::move(record));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (!CollectionEnabled()) return;
  AnalyticsLog::Append(
      {"main", "user_property", std::string(name), {{"value", std::string(value)}}});
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  CollectionEnabled() = enabled;
}

bool Analytics::IsCollectionEnabled() {
  return CollectionEnabled();
}

}  // namespace vex
