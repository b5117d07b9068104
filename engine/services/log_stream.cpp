/*
 * Turns each log line into a call of the subscriber's handler, by registering one log sink per
 * subscription. The sink runs on the writing thread, takes the stack there, and either calls the
 * handler directly or posts the line to the main thread. A flag shared by the sink and the
 * subscription table lets Unsubscribe cancel lines that are already posted.
 */
#include "engine/services/log_stream.hpp"

#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tasks/main_thread_queue.hpp"

namespace vex {
namespace {

constexpr int kMaxFrames = 24;
constexpr int kSkippedFrames = 3;  // this function, the sink call and Log::Write

std::string CaptureStack() {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  char** symbols = backtrace_symbols(frames, count);
  std::string stack;
  // backtrace_symbols returns null when it cannot allocate; the line then goes out without a
  // stack.
  if (!symbols) return stack;
  for (int i = kSkippedFrames; i < count; ++i) {
    stack += symbols[i];
    stack += '\n';
  }
  // The array and its strings are one allocation, so a single free releases them all.
  std::free(symbols);
  return stack;
}

std::map<int, std::shared_ptr<std::atomic<bool>>>& Subscriptions() {
  static std::map<int, std::shared_ptr<std::atomic<bool>>> subscriptions;
  return subscriptions;
}

std::mutex& SubscriptionsMutex() {
  static std::mutex mutex;
  return mutex;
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
  MainThreadQueue::Attach();
  // Lines written by workers are handed to the main thread; the flag stops those still queued
  // once the subscriber has gone.
  auto subscribed = std::make_shared<std::atomic<bool>>(true);
  auto shared = std::make_shared<Handler>(std::move(handler));
  const int id = Log::AddSink([shared, subscribed](LogLevel level, std::string_view message) {
    const LogType type = TypeOf(level);
    // Captured before posting, because on the main thread the worker's frames would be gone.
    std::string stack = type == LogType::Log ? std::string() : CaptureStack();
    if (MainThreadQueue::IsMainThread()) {
      (*shared)(message, stack, type);
      return;
    }
    // The queued call owns copies of the text, since the views last only for the sink call.
    MainThreadQueue::Post(
        [shared, subscribed, text = std::string(message), stack = std::move(stack), type] {
          if (subscribed->load()) (*shared)(text, stack, type);
        });
  });
  std::lock_guard lock(SubscriptionsMutex());
  Subscriptions()[id] = std::move(subscribed);
  return id;
}

void LogStream::Unsubscribe(int id) {
  // Removing the sink stops new lines; clearing the flag then silences those still queued.
  Log::RemoveSink(id);
  std::lock_guard lock(SubscriptionsMutex());
  auto found = Subscriptions().find(id);
  if (found == Subscriptions().end()) return;
  found->second->store(false);
  Subscriptions().erase(found);
}

}  // namespace vex
