#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/routine_handle.hpp"

namespace vex {

// Hides its own object 3 s of game time after each time it is shown.
class TimedSelfHide : public Behaviour {
 public:
  static constexpr float kShownSeconds = 3.f;

 protected:
  void OnEnable() override;

 private:
  RoutineHandle hide_;
};

}  // namespace vex
