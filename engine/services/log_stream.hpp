#pragma once

#include <functional>
#include <string_view>

namespace vex {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine's log as a stream of messages with their type and the call stack that wrote them,
// for the debug console: the same line written from the same place has the same stack text.
// Warnings and errors carry the stack (module-relative addresses, one frame a line); plain log
// lines carry none. Silencing the log (Log::SetSilenced) stops its console output, not this
// stream. Handlers run on the main thread: a line written there arrives at once, a line written
// by a worker at the start of a following frame (and not at all once unsubscribed).
class LogStream {
 public:
  using Handler =
      std::function<void(std::string_view text, std::string_view stackTrace, LogType type)>;

  static int Subscribe(Handler handler);
  static void Unsubscribe(int id);
};

}  // namespace vex
