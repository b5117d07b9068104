#include "engine/services/log_stream.hpp"

#include <execinfo.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"

namespace vex {
namespace {

constexpr int kMaxFrames = 24;
constexpr int kSkippedFrames = 3;  // this function, the sink call and Log::Write

std::string CaptureStack() {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  char** symbols = backtrace_symbols(frames, count);
  std::string stack;
  if (!symbols) return stack;
  for (int i = kSkippedFrames; i < count; ++i) {
    stack += symbols[i];
    stack += '\n';
  }
  std::free(symbols);
  return stack;
}

LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return LogType::Log;
    case LogLevel::Warning:
      return LogType::Warning;
    case LogLevel::Error:
      return LogType::Error;
  }
  return LogType::Log;
}

}  // namespace

int LogStream::Subscribe(Handler handler) {
  return Log::AddSink([handler = std::move(handler)](LogLevel level, std::string_view message) {
    const LogType type = TypeOf(level);
    const std::string stack = type == LogType::Log ? std::string() : CaptureStack();
    handler(message, stack, type);
  });
}

void LogStream::Unsubscribe(int id) {
  Log::RemoveSink(id);
}

}  // namespace vex
