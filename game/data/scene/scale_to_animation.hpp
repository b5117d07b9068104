#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;

// Tweens an object's scale to a goal, `repeats` times in a row, and calls back when it starts
// and when it is done. The garage opens and closes its panels with it. It starts when made and
// keeps itself alive while it runs.
class ScaleToAnimation : public std::enable_shared_from_this<ScaleToAnimation> {
 public:
  using Callback = std::function<void()>;

  // Shorter than this, the goal is set at once without a tween.
  static constexpr float kShortestTween = 0.03f;

  // `easeKind` picks one of four eases: -1, 1, 2 and any other value.
  static std::shared_ptr<ScaleToAnimation> Start(GameObject& target, const Vector3& goalScale,
                                                 float time, float delay, int repeats, int easeKind,
                                                 Callback onComplete, Callback onStart);

  void RemoveStartListener() { onStart_ = nullptr; }
  int Done() const { return done_; }

 private:
  ScaleToAnimation() = default;
  void Play();
  void Finish();

  Ref<GameObject> target_;
  Vector3 goalScale_;
  float time_ = 0;
  float delay_ = 0;
  int repeats_ = 0;
  int done_ = 0;
  int easeKind_ = 0;
  Callback onComplete_;
  Callback onStart_;
};

}  // namespace vex
