#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Switches the log's console output off when it starts (the release build's launch scene
// carries one); the log's sinks still get every line.
class LogSilencer : public Behaviour {
 protected:
  void Start() override;
};

}  // namespace vex
