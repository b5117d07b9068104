#pragma once

#include <atomic>

#include "engine/time/async_operation.hpp"

namespace vex {

// A flag that a worker sets and the main thread reads, e.g. "the picture file has been written".
// Setting publishes everything the setter wrote before it. A routine can wait on it.
class CompletionFlag final : public AsyncOperation {
 public:
  void Set() { done_.store(true, std::memory_order_release); }
  void Reset() { done_.store(false, std::memory_order_release); }
  bool IsSet() const { return done_.load(std::memory_order_acquire); }
  bool IsDone() const override { return IsSet(); }

 private:
  std::atomic<bool> done_{false};
};

}  // namespace vex
