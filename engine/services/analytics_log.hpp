#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// One event as an analytics stand-in received it.
struct AnalyticsRecord {
  std::string service;  // "main" or "progression"
  std::string kind;     // "event", "user_property", "progression", "resource", "ad", "ad_revenue"
  std::string name;
  nlohmann::json fields = nlohmann::json::object();
};

// Where the analytics stand-ins deliver: every record is appended as one JSON line to
// `analytics.jsonl` in the data folder and kept in memory for tests. A file that cannot be
// written costs one log line; the records stay in memory. Main thread only.
//
// The log stays bounded: a line that would take the file past kMaxFileBytes first moves the
// file to `analytics.1.jsonl` (replacing the one before), so the two never hold more than twice
// that. A file already larger (from an older game) keeps only its newest lines in the move.
class AnalyticsLog {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kPreviousFileName = "analytics.1.jsonl";
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  static void Append(AnalyticsRecord record);
  static const std::vector<AnalyticsRecord>& Records();
  // The records of one service and kind, oldest first.
  static std::vector<AnalyticsRecord> Find(std::string_view service, std::string_view kind);
  static void ClearMemory();
};

}  // namespace vex
