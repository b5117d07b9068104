#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace vex {

// Makes the straight road look curved: it swings the world-bend shader's horizontal bend
// 0 -> 3 -> 0 -> -3 -> 0 and its vertical bend through 0.002, 0 and -0.04, one leg per second of
// scaled time. It also owns the run-halted flag: set at program start, at a fatal crash and at the
// end of a run, cleared when this component starts in a driving scene and when a revive resumes
// the run. While it is set the run manager, the objective checks and the bends stand still.
class WorldBendAnimator : public Behaviour {
 public:
  static bool& RunHalted();

  // Scene fields.
  Ref<Transform> attachedObject;
  float speed = 1.f;

  float HorizontalBend() const { return horizontal_; }
  float VerticalBend() const { return vertical_; }

 protected:
  void Start() override;
  void Update() override;
  // The bends are the shader's global values: they go back to straight with the scene, so that
  // the menus are not drawn bent.
  void OnDestroy() override;

 private:
  float horizontalStart_ = 0.f;
  float horizontalTarget_ = 0.f;
  float verticalStart_ = 0.f;
  float verticalTarget_ = 0.f;
  float progress_ = 0.f;
  int horizontalIndex_ = 0;
  int verticalIndex_ = 0;
  float horizontal_ = 0.f;
  float vertical_ = 0.f;
};

}  // namespace vex
