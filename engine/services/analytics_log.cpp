#include "engine/services/analytics_log.hpp"

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

struct LogState {
  std::vector<AnalyticsRecord> records;
  bool writeFailureReported = false;
};

LogState& State() {
  static LogState state;
  return state;
}

void WriteLine(const AnalyticsRecord& record) {
  LogState& state = State();
  nlohmann::json line = {{"service", record.service},
                         {"kind", record.kind},
                         {"name", record.name},
                         {"time", Time::UnscaledTimeAsDouble()},
                         {"fields", record.fields}};
  const auto path = DataFiles::PathOf(AnalyticsLog::kFileName);
  bool written = false;
  if (path) {
    std::ofstream file(*path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a text becomes U+FFFD instead of losing the whole line.
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    written = static_cast<bool>(file);
  }
  if (!written && !state.writeFailureReported) {
    state.writeFailureReported = true;
    Log::Warning("Analytics events cannot be written to {}; they are kept in memory only",
                 AnalyticsLog::kFileName);
  }
}

}  // namespace

void AnalyticsLog::Append(AnalyticsRecord record) {
  WriteLine(record);
  State().records.push_back(std::move(record));
}

const std::vector<AnalyticsRecord>& AnalyticsLog::Records() {
  return State().records;
}

std::vector<AnalyticsRecord> AnalyticsLog::Find(std::string_view service, std::string_view kind) {
  std::vector<AnalyticsRecord> found;
  for (const auto& record : State().records) {
    if (record.service == service && record.kind == kind) found.push_back(record);
  }
  return found;
}

void AnalyticsLog::ClearMemory() {
  State().records.clear();
}

}  // namespace vex
