#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/ease.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

class AnimationCurve;

enum class LoopType {
  Restart,     // each loop starts again from the start value
  Yoyo,        // every other loop runs back
  Incremental  // each loop carries on from where the last ended
};

// How a rotation tween reaches its Euler angles: the short way round on each axis, or
// literally from the current angles, so that 0 to 370 turns a full turn and ten degrees.
enum class RotateMode { Fast, FastBeyond360 };

// What a tween animates, for killing and counting the tweens of a target by kind.
enum class TweenKind { Move, Rotate, Scale, Punch, Fade, Fill, Scroll, Value, Sequence };

// A handle to one running tween (or sequence), made by the Tweens factory functions. Settings
// chain: Tweens::Scale(t, {1, 1, 1}, 0.4f).SetEase(Ease::OutBack).OnComplete(done). A tween
// takes its start value when it starts (after its delay), runs on scaled time unless set to
// real time, and steps once per frame after the routines and before the late updates. It ends
// at its end value, calls its completion handler and goes away (unless auto-kill is off); a
// destroyed target ends it silently. A handle to a tween that is gone is inactive and every
// call on it does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  TweenKind Kind() const;
  // Seconds of one loop, and of all loops (-1 for endless loops); delays not counted.
  float Duration() const;
  float FullDuration() const;

  Tween& SetEase(Ease ease, float overshoot = Eases::kDefaultOvershoot);
  // An ease given by a curve over 0..1.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // `loops` plays in all; -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);
  // Real time: runs on the unscaled clock, so it also runs while the game is slowed or frozen.
  Tween& SetRealtime(bool realtime = true);
  // Off: the tween stays after completing, to be played again (backwards, restarted).
  Tween& SetAutoKill(bool autoKill);
  // Kills the other tweens of the same kind on the same target, leaving their values where
  // they are: a move restarted every frame keeps a single tween.
  Tween& ReplaceOthers();
  // Puts the target at `start` now and animates from there instead of from its current value.
  Tween& From(const Vector4& start);
  Tween& From(float start) { return From(Vector4{start, 0.f, 0.f, 0.f}); }
  Tween& From(const Vector3& start) { return From(Vector4(start)); }

  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  // After each loop but the last.
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);

  // Ends the tween; with `complete` it first jumps to the end and calls its completion handler.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  // Plays toward the start from where it is, and stops there.
  void PlayBackwards();
  void PlayForward();
  void Restart();

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenSystem;
  friend class Sequence;
  Tween(int index, std::uint32_t generation) : index_(index), generation_(generation) {}

  int index_ = -1;
  std::uint32_t generation_ = 0;
};

// A timeline of tweens and calls: Append puts a tween after everything so far, Join runs it
// with the one appended last, Insert places it at a time; intervals and callbacks fill gaps.
// Tweens given to a sequence are run by it from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atSeconds, Callback callback);

 private:
  friend class TweenSystem;
  Sequence(int index, std::uint32_t generation) : Tween(index, generation) {}
};

}  // namespace vex
