#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/engine_system.hpp"

namespace vex {

// The service stand-ins' clock: answers that a real service gives after some latency run here
// once that much unscaled time has passed, at the start of a frame, in the order they were
// asked for; one that throws is logged and the others still run. Unscaled, because a service keeps
// going while the game is paused with time scale 0; a simulated clock gives the same frames on
// every run. Main thread only.
class ServiceTimers final : public EngineSystem {
 public:
  static ServiceTimers& Instance();

  // Runs `action` once `seconds` of unscaled time have passed (0: in the next frame). What a
  // running action schedules waits for a later frame.
  static void After(float seconds, std::function<void()> action);
  std::size_t PendingCount() const { return pending_.size(); }

  int Order() const override { return -40; }  // right after the main-thread queue
  void OnFrameBegin() override;

 private:
  struct Pending {
    double due;
    std::uint64_t sequence;
    std::function<void()> action;
  };

  std::uint64_t sequence_ = 0;
  std::vector<Pending> pending_;
  std::vector<Pending> due_;
};

}  // namespace vex
