#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Moves its UI element up from a start height to an end height again and again, with a pause at
// the start before each rise (an arrow that points the way, for one). Heights are the element's
// local y.
class LoopingSlide : public Behaviour {
 public:
  // Set in the scene. Speed in units per second, the pause in seconds.
  float speed = 2;
  float startHeight = 0;
  float endHeight = 0;
  float pause = 0;

  bool IsMoving() const { return moving_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetHeight(float height);
  float Height() const;

  float elapsedPause_ = 0;
  bool moving_ = true;
};

}  // namespace vex
