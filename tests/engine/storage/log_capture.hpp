/*
 * Registers a sink with the log on construction and removes it on destruction, keeping a copy of
 * each line written in between for a test to count or read.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"

namespace vex::testing {

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink writes through `this`, so the object must not move while registered; the deleted
    // copy operations see to that.
    sinkId_ = Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { Log::RemoveSink(sinkId_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int CountContaining(std::string_view part) const {
    // Counts lines, not occurrences: a line holding `part` twice adds one.
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(),
        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  int sinkId_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace vex::testing
