#pragma once

#include "engine/core/engine_system.hpp"

namespace vex {

// Samples every input device when a frame begins, before anything else runs, then moves the
// axes on and evaluates the input actions. Created by the first read or feed of any input.
class InputSystem final : public EngineSystem {
 public:
  int Order() const override { return -1000; }
  void OnFrameBegin() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace vex
