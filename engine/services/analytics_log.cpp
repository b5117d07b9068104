#include "engine/services/analytics_log.hpp"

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
  // After a failed write the session's events stay in memory only, as the one log line says.
  if (state.writeFailureReported) return;
  nlohmann::json line = {{"service", record.service},
                         {"kind", record.kind},
                         {"name", record.name},
                         {"time", Time::UnscaledTimeAsDouble()},
                         {"fields", record.fields}};
  // Invalid UTF-8 in a text becomes U+FFFD instead of losing the whole line.
  const bool written = DataFiles::AppendText(
      AnalyticsLog::kFileName,
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  if (!written) {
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
