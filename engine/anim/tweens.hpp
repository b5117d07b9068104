#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/tween.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Transform;

// Starts tweens and controls them by id, target or kind. Durations are seconds; a duration of 0
// completes at the tween's first step.
class Tweens {
 public:
  // Anchored position of a UI element.
  static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static Tween AnchorPosX(RectTransform& rect, float x, float duration);
  static Tween AnchorPosY(RectTransform& rect, float y, float duration);

  // Position, in the parent's space (local) or the world's.
  static Tween LocalMove(Transform& transform, const Vector3& to, float duration);
  static Tween LocalMoveX(Transform& transform, float x, float duration);
  static Tween LocalMoveY(Transform& transform, float y, float duration);
  static Tween LocalMoveZ(Transform& transform, float z, float duration);
  static Tween Move(Transform& transform, const Vector3& to, float duration);
  static Tween MoveX(Transform& transform, float x, float duration);
  static Tween MoveY(Transform& transform, float y, float duration);
  static Tween MoveZ(Transform& transform, float z, float duration);

  // Rotation to Euler angles in degrees.
  static Tween LocalRotate(Transform& transform, const Vector3& euler, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform& transform, const Vector3& euler, float duration,
                      RotateMode mode = RotateMode::Fast);

  // Local scale: to a value, back from a value to the current one, or a punch that swings
  // about the current scale by up to `punch` and settles on it.
  static Tween Scale(Transform& transform, const Vector3& to, float duration);
  static Tween Scale(Transform& transform, float uniform, float duration);
  static Tween ScaleFrom(Transform& transform, const Vector3& start, float duration);
  static Tween PunchScale(Transform& transform, const Vector3& punch, float duration,
                          int vibrato = 10, float elasticity = 1.f);

  // Alpha of an image or text, of a canvas group; the fill of an image; a scroll position.
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween Fill(Image& image, float amount, float duration);
  static Tween ScrollHorizontal(ScrollRect& scroll, float position, float duration);
  static Tween ScrollVertical(ScrollRect& scroll, float position, float duration);

  // Any float: read through `getter` when the tween starts and written through `setter`. An
  // `owner` ends the tween when it is destroyed.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                  float duration, Object* owner = nullptr);
  // From one value to another, handed to `onValue` at every step.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue,
                     Object* owner = nullptr);

  static Sequence NewSequence();

  // Control; each answers the number of tweens it reached. A target is the animated component
  // or the object that carries it. Killing without completing leaves values where they are.
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const Object& target, TweenKind kind, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(std::string_view id);
  static int PlayBackwards(std::string_view id);
  static int PlayForward(std::string_view id);
  static int Restart(std::string_view id);
  static int Pause(std::string_view id);
  static int Play(std::string_view id);

  // Live tweens not yet complete: of a kind on a target, of a kind anywhere, on a target.
  static int Count(const Object& target, TweenKind kind);
  static int Count(TweenKind kind);
  static bool IsTweening(const Object& target);
  static int ActiveCount();
};

}  // namespace vex
