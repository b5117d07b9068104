#pragma once

#include <cstddef>
#include <functional>
#include <thread>

#include "engine/core/engine_system.hpp"

namespace vex {

// Hands work from any thread to the main thread. Worker jobs, web transfers and the service
// stand-ins post their completions here; the frame loop runs them once per frame, in the order
// they were posted, at the start of the frame, so every component sees the results in its update.
class MainThreadQueue final : public EngineSystem {
 public:
  using Action = std::function<void()>;

  MainThreadQueue();

  // Safe from any thread. Actions posted while the queue is running wait for the next frame.
  static void Post(Action action);

  // Makes sure the frame loop drains the queue; call from the main thread before work that will
  // post completions (it creates the engine system on first use).
  static MainThreadQueue& Attach();

  // Runs every action posted so far. An action that throws is logged and the rest still run.
  static void Drain();

  static bool IsMainThread();
  static std::size_t PendingCount();

  int Order() const override { return -50; }
  void OnFrameBegin() override { Drain(); }
};

}  // namespace vex
