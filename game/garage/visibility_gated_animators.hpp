#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class Animator;

// Plays a group of animators only while its object's renderer is seen by a camera, each time
// from one shared random point of their loop, so that copies of a decoration move out of step.
class VisibilityGatedAnimators : public Behaviour {
 public:
  std::vector<Ref<Animator>> animators;

  bool IsPlaying() const { return playing_; }
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StopAll();

  bool playing_ = false;
};

}  // namespace vex
