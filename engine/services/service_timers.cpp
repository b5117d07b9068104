/*
 * Holds delayed callbacks in an unsorted list and, at the start of a frame, moves the due ones to
 * a second list, sorts them there and runs them.
 */
#include "engine/services/service_timers.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace vex {

ServiceTimers& ServiceTimers::Instance() {
  return EngineSystems::Get<ServiceTimers>();
}

void ServiceTimers::After(float seconds, std::function<void()> action) {
  ServiceTimers& timers = Instance();
  // A negative wait counts as 0, so an entry's due time is never earlier than the moment it was
  // asked for.
  timers.pending_.push_back({Time::UnscaledTimeAsDouble() + std::max(seconds, 0.f),
                             ++timers.sequence_, std::move(action)});
}

void ServiceTimers::OnFrameBegin() {
  const double now = Time::UnscaledTimeAsDouble();
  auto notDue = std::partition(pending_.begin(), pending_.end(),
                               [now](const Pending& p) { return p.due > now; });
  // Due entries leave pending_ before one runs, because an action may call After, which can
  // reallocate that vector.
  due_.assign(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
  pending_.erase(notDue, pending_.end());
  std::sort(due_.begin(), due_.end(), [](const Pending& a, const Pending& b) {
    // The sequence number settles equal due times, as neither partition nor sort keeps the
    // original order.
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  // A failing answer must not swallow the ones due after it: each caller waits for its own.
  for (Pending& entry : due_) {
    try {
      entry.action();
    } catch (const std::exception& error) {
      Log::Error("A service answer failed: {}", error.what());
    } catch (...) {
      Log::Error("A service answer failed with an unknown error");
    }
  }
  due_.clear();
}

}  // namespace vex
