#pragma once

#include <string>

#include "engine/anim/tween.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

// A tween set up as content on a panel (its opening animation). It is made the first time the
// object becomes active and played again from the start each time it does; it stays after
// completing, so that the panel can be closed by playing it backwards by id
// (Tweens::PlayBackwards). A fade works on the object's canvas group, or else its graphic.
class TweenAnimation final : public Behaviour {
 public:
  enum class Animates { AnchorPos, LocalMove, LocalRotate, Scale, Fade, Fill };

  Animates animates = Animates::Scale;
  Vector4 endValue{1.f, 1.f, 1.f, 0.f};
  bool useStartValue = false;  // start from `startValue` instead of the current value
  Vector4 startValue;
  float duration = 0.3f;
  float delay = 0.f;
  Ease ease = Eases::kDefault;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  bool realtime = false;
  bool autoPlay = true;

  // The tween, once made (an inactive handle before, or when the object has nothing to animate).
  const Tween& GetTween() const { return tween_; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Tween Make();
  Tween tween_;
};

}  // namespace vex
