#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vex {

class Behaviour;

// Runs an action after some real (unscaled) seconds, as a wait hosted by an owner component, so
// it also runs while the run is frozen and ends silently with its owner. Cancel drops every wait
// pending at that moment; a wait started later is not affected, and a cancelled wait never comes
// back.
class DelayedAction {
 public:
  using Action = std::function<void()>;

  DelayedAction();

  // Starts the wait only while the owner's object is active (the action is dropped otherwise).
  // A wait of 0 runs the action at once.
  static DelayedAction CreateAndRun(Behaviour& owner, float seconds, Action action);

  void Run(Behaviour& owner, float seconds, Action action);
  void Cancel();

 private:
  // Shared with the pending waits: a wait runs only if no cancel came since it started.
  std::shared_ptr<std::uint64_t> cancelCount_;
};

}  // namespace vex
