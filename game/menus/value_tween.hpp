#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// Tweens the alpha of one UI element (through its canvas group, added when it has none) in real
// time, so menus fade while the game is frozen. One object carries one tween at a time: Start
// replaces the tween it carries. Every tween gets a number of its own, taken from a counter that
// only grows, and is named by it in the tween facility. Lengths under 0.03 s are no tween: the
// end value is set at once, or after the delay when the delay is longer than that.
class ValueTween {
 public:
  using Done = std::function<void()>;

  static constexpr float kShortest = 0.03f;

  ValueTween() = default;
  ValueTween(const ValueTween&) = delete;
  ValueTween& operator=(const ValueTween&) = delete;
  // Ends the tween it carries without calling back: the callbacks may point at its owner.
  ~ValueTween();

  // A missing element writes a log line and calls nothing back.
  void Start(GameObject* element, float from, float to, float duration, float delay, Done onDone);
  // Ends the running tween (or the wait of a short one) where it stands, without its callback.
  void Stop();

  bool IsRunning() const { return running_; }
  // This tween's number, or -1 before the first start.
  int Id() const { return id_; }
  // The number the next tween will get.
  static int NextId();

 private:
  void Finish();
  void SetAlpha(float alpha);

  Ref<GameObject> element_;
  Tween tween_;
  std::string name_;
  int id_ = -1;
  float to_ = 0;
  bool running_ = false;
  Done onDone_;
};

}  // namespace vex
