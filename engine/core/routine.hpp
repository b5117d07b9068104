#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/routine_handle.hpp"
#include "engine/time/async_operation.hpp"

namespace vex {

class Behaviour;

// What a routine can wait for. Every wait resumes at the earliest in the next frame's routine
// phase, except EndOfFrame (later in the same frame) and NextFixedStep (after the next physics
// step, which may be in the same frame).
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
struct WaitSeconds {  // scaled time: never ends while the time scale is 0
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// A coroutine hosted by a behaviour: write a function returning Routine and `co_await` the waits
// above, an AsyncOperation, a RoutineHandle or another Routine (which then runs nested, on the
// same host). Start it with Behaviour::StartRoutine; it runs at once up to its first wait.
class Routine {
 public:
  enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    ScaledUntil,
    RealUntil,
    EndOfFrame,
    FixedStep,
    Until,
    While,
    Async,
    Other
  };

  struct Wait {
    WaitKind kind = WaitKind::None;
    int afterFrame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::uint64_t other = 0;
  };

  struct promise_type {
    Wait wait;
    std::uint64_t id = 0;
    std::exception_ptr failure;

    // Frames come from a pool of freed ones of their size: routines started while driving (a
    // combo timer, an impact sound) allocate nothing once the pool holds frames of their size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct Suspend {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Suspend await_transform(NextFrame);
    Suspend await_transform(EndOfFrame);
    Suspend await_transform(NextFixedStep);
    Suspend await_transform(WaitSeconds wait);
    Suspend await_transform(WaitRealSeconds wait);
    Suspend await_transform(WaitUntil wait);
    Suspend await_transform(WaitWhile wait);
    Suspend await_transform(std::shared_ptr<AsyncOperation> operation);
    template <class Operation>
    requires std::is_base_of_v<AsyncOperation, Operation> Suspend
    await_transform(std::shared_ptr<Operation> operation) {
      return await_transform(std::static_pointer_cast<AsyncOperation>(std::move(operation)));
    }
    Suspend await_transform(RoutineHandle other);
    Suspend await_transform(Routine nested);
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  Handle handle_;
};

// Runs the routines of every behaviour. The frame loop calls the phase functions.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour& host, Routine routine);
  static void Stop(const RoutineHandle& handle);
  static void StopAllOf(const Behaviour& host);
  static bool IsRunning(const RoutineHandle& handle);

  static void ResumeFrame();       // after per-frame hooks
  static void ResumeFixedStep();   // after each physics step
  static void ResumeEndOfFrame();  // after drawing
  static std::size_t RunningCount();
  static void ResetForTests();

 private:
  friend struct Routine::promise_type;
  static RoutineHandle StartNested(std::uint64_t parentId, Routine routine);
};

}  // namespace vex
