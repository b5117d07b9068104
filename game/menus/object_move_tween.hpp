#pragma once

#include <functional>

#include "engine/anim/tween.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// Moves a scene object to a position, local or in the world, in real time. Lengths under 0.05 s
// put it there at once. A start replaces the move this object carried; unlike a panel's move it
// leaves the object's other moves running.
class ObjectMoveTween {
 public:
  using Callback = std::function<void()>;

  static constexpr float kShortest = 0.05f;

  ObjectMoveTween() = default;
  ObjectMoveTween(const ObjectMoveTween&) = delete;
  ObjectMoveTween& operator=(const ObjectMoveTween&) = delete;
  // Ends the move it carries without calling back: the callbacks may point at its owner.
  ~ObjectMoveTween();

  // Ease 0 is steady, above 0 pops, below 0 draws back. A missing object does nothing.
  void Start(GameObject* object, const Vector3& position, float duration, float delay,
             Callback onDone, Callback onStart, int ease, bool local);

  static Ease EaseOf(int ease);

 private:
  Tween tween_;
};

}  // namespace vex
