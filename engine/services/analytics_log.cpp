#include "engine/services/analytics_log.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

struct LogState {
  std::vector<AnalyticsRecord> records;
  bool writeFailureReported = false;
  std::optional<std::uintmax_t> fileBytes;  // the size of the file, once learned
};

LogState& State() {
  static LogState state;
  return state;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh process has it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = LogState{}; });
  return true;
}();

// Moves the full file aside; a file over the limit keeps only its newest whole lines.
void Rotate(std::uintmax_t fileBytes) {
  if (fileBytes <= AnalyticsLog::kMaxFileBytes) {
    DataFiles::Rename(AnalyticsLog::kFileName, AnalyticsLog::kPreviousFileName);
    return;
  }
  if (const auto end = DataFiles::ReadEnd(AnalyticsLog::kFileName, AnalyticsLog::kMaxFileBytes)) {
    const std::string_view text(reinterpret_cast<const char*>(end->data()), end->size());
    const std::size_t firstLineEnd = text.find('\n');
    const std::string_view whole =
        firstLineEnd == std::string_view::npos ? std::string_view() : text.substr(firstLineEnd + 1);
    DataFiles::ReplaceAtomically(AnalyticsLog::kPreviousFileName, whole);
  }
  DataFiles::Remove(AnalyticsLog::kFileName);
  Log::Info("Analytics: {} held {} bytes; kept its newest {} in {}", AnalyticsLog::kFileName,
            fileBytes, AnalyticsLog::kMaxFileBytes, AnalyticsLog::kPreviousFileName);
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
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (text.size() > AnalyticsLog::kMaxFileBytes) {
    Log::Warning("Analytics: a {} event of {} bytes is too large for {}; it is kept in memory only",
                 record.name.substr(0, 60), text.size(), AnalyticsLog::kFileName);
    return;
  }
  if (!state.fileBytes) state.fileBytes = DataFiles::SizeOf(AnalyticsLog::kFileName).value_or(0);
  if (*state.fileBytes + text.size() > AnalyticsLog::kMaxFileBytes) {
    Rotate(*state.fileBytes);
    state.fileBytes = 0;
  }
  const bool written = DataFiles::AppendText(AnalyticsLog::kFileName, text);
  if (written) *state.fileBytes += text.size();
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
