#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace vex {

class Object;

enum class LogLevel { Info, Warning, Error };

// One log for the whole program. Lines go to stderr unless silenced, and to every subscribed
// sink (the debug console, tests that assert a warning was written).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view message)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // Writes one line; `context` names the scene object the line is about.
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
  // Writes one line that reaches stderr even while the log is silenced: the failure of what the
  // player asked for on the command line (the remote address, the data folder), which a release
  // build would otherwise never tell.
  static void WriteUnsilenced(LogLevel level, std::string_view message);

  // Sinks get every line, silenced or not. Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Silencing stops the stderr output only (the release build's "no log" switch).
  static void SetSilenced(bool silenced);
  static bool IsSilenced();
  static void SetMinimumLevel(LogLevel level);

  static const char* LevelName(LogLevel level);

 private:
  static void WriteLine(LogLevel level, const std::string& line, bool evenWhenSilenced);
};

}  // namespace vex
