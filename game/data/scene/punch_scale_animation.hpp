#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class RectTransform;

// Gives a UI element a punch of its scale, `repeats` times, then puts its own scale back and
// calls its listeners. Only one punch runs at a time in the whole interface: a punch made while
// another runs waits for nothing and does not play. It keeps itself alive while it runs.
class PunchScaleAnimation : public std::enable_shared_from_this<PunchScaleAnimation> {
 public:
  using Callback = std::function<void()>;

  // Nothing runs (one log line) without a target.
  static std::shared_ptr<PunchScaleAnimation> Start(RectTransform* target, const Vector3& amount,
                                                    float time, float delay, int repeats,
                                                    Callback onComplete);

  bool IsRunning() const { return running_; }
  void AddCompletionListener(Callback listener) { completed_.Add(std::move(listener)); }
  int Serial() const { return serial_; }
  int Done() const { return done_; }

 private:
  PunchScaleAnimation() = default;
  void Play();
  void Finish();

  Ref<RectTransform> target_;
  Vector3 amount_;
  Vector3 targetScale_;
  float time_ = 0;
  float delay_ = 0;
  int repeats_ = 0;
  int done_ = 0;
  int serial_ = 0;
  bool running_ = false;
  Event<> completed_;
};

}  // namespace vex
