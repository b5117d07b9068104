#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;

// Tweens an object's scale from a given scale back to its own, `repeats` times, calling its step
// action as each repetition starts; when done it calls back and puts the object's own scale
// back. It starts when made and keeps itself alive while it runs.
class ScaleFromAnimation : public std::enable_shared_from_this<ScaleFromAnimation> {
 public:
  using Callback = std::function<void()>;

  static std::shared_ptr<ScaleFromAnimation> Start(GameObject& target, const Vector3& startScale,
                                                   float time, float delay, int repeats,
                                                   std::string easeName, Callback onComplete,
                                                   Callback onStep);

  void RemoveStepListener() { onStep_ = nullptr; }
  int Done() const { return done_; }

 private:
  ScaleFromAnimation() = default;
  void Play();
  void Finish();

  Ref<GameObject> target_;
  Vector3 startScale_;
  Vector3 targetScale_;
  float time_ = 0;
  float delay_ = 0;
  int repeats_ = 0;
  int done_ = 0;
  std::string easeName_;
  Callback onComplete_;
  Callback onStep_;
};

}  // namespace vex
