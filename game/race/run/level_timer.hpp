#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace vex {

// The run's elapsed time as minutes and seconds on the HUD, stopped once a won result shows.
class LevelTimer : public Behaviour {
 public:
  Ref<Text> timerTxt;
  float Elapsed() const { return elapsed_; }

 protected:
  void Update() override;

 private:
  float elapsed_ = 0.f;
};

}  // namespace vex
