/*
 * Sends each log line to stderr and to the subscribed sinks. The writing functions all end in
 * WriteLine, which applies silencing and the minimum level to stderr alone. One mutex guards the
 * shared settings and the sink list, and it is released before anything is printed or any sink is
 * called.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/object.hpp"

namespace vex {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextSinkId = 1;
  bool silenced = false;
  LogLevel minimumLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  WriteLine(level,
            context ? fmt::format("{} ({})", message, context->GetName()) : std::string(message),
            /*evenWhenSilenced=*/false);
}

void Log::WriteUnsilenced(LogLevel level, std::string_view message) {
  WriteLine(level, std::string(message), /*evenWhenSilenced=*/true);
}

void Log::WriteLine(LogLevel level, const std::string& line, bool evenWhenSilenced) {
  // Sinks are copied under the lock and called after it is released, because the mutex isn't
  // recursive: a sink that logs or removes itself would otherwise lock it twice. A sink removed
  // meanwhile can still get this line.
  std::vector<Sink> sinks;
  bool print = false;
  {
    std::lock_guard lock(State().mutex);
    // Relies on LogLevel being declared in rising severity. The minimum holds for unsilenced lines
    // too: at Error, an unsilenced Warning isn't printed.
    print = (evenWhenSilenced || !State().silenced) && level >= State().minimumLevel;
    sinks.reserve(State().sinks.size());
    for (auto& [id, sink] : State().sinks) sinks.push_back(sink);
  }
  if (print) fmt::print(stderr, "[{}] {}\n", LevelName(level), line);
  for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  // Ids count up from 1 and aren't reused after a removal, so an old id can't remove a newer sink.
  int id = State().nextSinkId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetSilenced(bool silenced) {
  std::lock_guard lock(State().mutex);
  State().silenced = silenced;
}

bool Log::IsSilenced() {
  std::lock_guard lock(State().mutex);
  return State().silenced;
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimumLevel = level;
}

}  // namespace vex
