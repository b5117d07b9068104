#pragma once

#include <cstdint>

namespace vex {

// Names one started routine so that it can be stopped. Empty when the routine was not started
// (its host was inactive). A handle stays valid to test after the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t Id() const { return id_; }
  bool IsEmpty() const { return id_ == 0; }
  // Whether the routine is still running (false for an empty handle).
  bool IsRunning() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace vex
