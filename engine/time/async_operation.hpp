#pragma once

namespace vex {

// Work that finishes over several frames (a scene load, a web request). A routine can wait on one
// with `co_await`.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  // 0..1; a scene load holds at 0.9 while its activation is held.
  virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};

}  // namespace vex
