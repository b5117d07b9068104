/*
 * Builds tweens for transforms, UI elements and plain numbers, and finds existing ones again by
 * id, target or kind. The makers go through TweenSystem::Create, and some then adjust the new slot
 * through Resolve before its first step. Kills and counts pass a predicate to the system, while
 * the other commands by id collect handles in ForId and act on those. No state is kept here; it
 * all lives in the system's slots.
 */
#include "engine/anim/tweens.hpp"

#include "engine/anim/tween_system.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace vex {
namespace {

// Pairs a property with its target. The system later casts the target by property without a check,
// so callers must pass the type that property expects.
Tween Make(TweenProperty property, Object& target, const Vector4& to, float duration) {
  return TweenSystem::Get().Create(property, &target, to, duration);
}

Tween Make(TweenProperty property, Object& target, float to, float duration) {
  return Make(property, target, Vector4{to, 0.f, 0.f, 0.f}, duration);
}

// The tween's target is `target`, or a component of it.
bool IsOn(const TweenSlot& slot, const Object& target) {
  // A tween without an owner, or whose target was destroyed, matches nothing.
  const Object* own = slot.target.Get();
  if (!own) return false;
  if (own == &target) return true;
  // Asking with a game object therefore finds tweens on its Transform, Image and other components,
  // while asking with a component finds only tweens on that component. Child objects are not
  // searched.
  const auto* component = dynamic_cast<const Component*>(own);
  return component && component->IsAttached() && &component->GetGameObject() == &target;
}

// Covers paused tweens and those still in their delay as well, since only completion is tested.
bool IsRunning(const TweenSlot& slot) {
  return !slot.complete;
}

// Acts on the top-level tweens that carry the id at the moment of the call; those started by
// handlers meanwhile are not included. The result counts the tweens found, even if one was killed
// before its turn.
template <class Act>
int ForId(std::string_view id, Act act) {
  TweenSystem& system = TweenSystem::Get();
  std::vector<Tween> found;
  system.ForEachTopLevel([&](int index, const TweenSlot& slot) {
    if (slot.id == id) found.push_back(system.HandleOf(index));
  });
  // Through handles: a completion handler run by one of them may have killed the others.
  for (Tween& tween : found) act(tween);
  return static_cast<int>(found.size());
}

}  // namespace

Tween Tweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  return Make(TweenProperty::AnchorPos, rect, Vector4(to), duration);
}
Tween Tweens::AnchorPosX(RectTransform& rect, float x, float duration) {
  return Make(TweenProperty::AnchorPosX, rect, x, duration);
}
Tween Tweens::AnchorPosY(RectTransform& rect, float y, float duration) {
  return Make(TweenProperty::AnchorPosY, rect, y, duration);
}

Tween Tweens::LocalMove(Transform& transform, const Vector3& to, float duration) {
  return Make(TweenProperty::LocalPosition, transform, Vector4(to), duration);
}
Tween Tweens::LocalMoveX(Transform& transform, float x, float duration) {
  return Make(TweenProperty::LocalPositionX, transform, x, duration);
}
Tween Tweens::LocalMoveY(Transform& transform, float y, float duration) {
  return Make(TweenProperty::LocalPositionY, transform, y, duration);
}
Tween Tweens::LocalMoveZ(Transform& transform, float z, float duration) {
  return Make(TweenProperty::LocalPositionZ, transform, z, duration);
}
Tween Tweens::Move(Transform& transform, const Vector3& to, float duration) {
  return Make(TweenProperty::Position, transform, Vector4(to), duration);
}
Tween Tweens::MoveX(Transform& transform, float x, float duration) {
  return Make(TweenProperty::PositionX, transform, x, duration);
}
Tween Tweens::MoveY(Transform& transform, float y, float duration) {
  return Make(TweenProperty::PositionY, transform, y, duration);
}
Tween Tweens::MoveZ(Transform& transform, float z, float duration) {
  return Make(TweenProperty::PositionZ, transform, z, duration);
}

// The mode must reach the slot before the tween starts, as Start otherwise moves the goal to the
// nearest equivalent angle. From 0 to 360 that would mean no motion at all; with FastBeyond360 it
// is a full turn.
Tween Tweens::LocalRotate(Transform& transform, const Vector3& euler, float duration,
                          RotateMode mode) {
  Tween tween = Make(TweenProperty::LocalEuler, transform, Vector4(euler), duration);
  if (TweenSlot* slot = TweenSystem::Get().Resolve(tween))
    slot->euler360 = mode == RotateMode::FastBeyond360;
  return tween;
}

Tween Tweens::Rotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode) {
  Tween tween = Make(TweenProperty::WorldEuler, transform, Vector4(euler), duration);
  if (TweenSlot* slot = TweenSystem::Get().Resolve(tween))
    slot->euler360 = mode == RotateMode::FastBeyond360;
  return tween;
}

Tween Tweens::Scale(Transform& transform, const Vector3& to, float duration) {
  return Make(TweenProperty::LocalScale, transform, Vector4(to), duration);
}

Tween Tweens::Scale(Transform& transform, float uniform, float duration) {
  return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
}

// The scale at the time of the call becomes the goal. If another tween is scaling the transform
// just then, its halfway value is what this one ends on.
Tween Tweens::ScaleFrom(Transform& transform, const Vector3& start, float duration) {
  Tween tween = Scale(transform, transform.GetLocalScale(), duration);
  tween.From(start);
  return tween;
}

// `punch` is stored in the slot's `to` but is an offset from the scale found at the start, not a
// scale to reach; the tween ends where it began.
Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
  Tween tween = Make(TweenProperty::PunchScale, transform, Vector4(punch), duration);
  if (TweenSlot* slot = TweenSystem::Get().Resolve(tween)) {
    // Zero half swings would make the sine zero throughout, so at least one is kept.
    slot->vibrato = vibrato < 1 ? 1 : vibrato;
    slot->elasticity = elasticity;
    slot->ease = Ease::Linear;
  }
  return tween;
}

// Graphic and CanvasGroup fades have different properties but the same kind, so a query for Fade
// on their game object finds both.
Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  return Make(TweenProperty::GraphicAlpha, graphic, alpha, duration);
}
Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return Make(TweenProperty::CanvasGroupAlpha, group, alpha, duration);
}
Tween Tweens::Fill(Image& image, float amount, float duration) {
  return Make(TweenProperty::ImageFill, image, amount, duration);
}
Tween Tweens::ScrollHorizontal(ScrollRect& scroll, float position, float duration) {
  return Make(TweenProperty::ScrollHorizontal, scroll, position, duration);
}
Tween Tweens::ScrollVertical(ScrollRect& scroll, float position, float duration) {
  return Make(TweenProperty::ScrollVertical, scroll, position, duration);
}

// The getter is read when the tween starts, not here. With an `owner` the tween ends once that
// object is destroyed and can be found through it; without one, whatever the functions capture
// must outlive the tween.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration, Object* owner) {
  Tween tween =
      TweenSystem::Get().Create(TweenProperty::Value, owner, Vector4{to, 0.f, 0.f, 0.f}, duration);
  if (TweenSlot* slot = TweenSystem::Get().Resolve(tween)) {
    slot->getter = std::move(getter);
    slot->setter = std::move(setter);
  }
  return tween;
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue,
                    Object* owner) {
  Tween tween =
      TweenSystem::Get().Create(TweenProperty::Value, owner, Vector4{to, 0.f, 0.f, 0.f}, duration);
  if (TweenSlot* slot = TweenSystem::Get().Resolve(tween)) {
    slot->setter = std::move(onValue);
    slot->from = Vector4{from, 0.f, 0.f, 0.f};
    // Keeps Start from replacing the given start value with a read one. `onValue` is first called
    // when the tween is evaluated, not during this call.
    slot->fromGiven = true;
  }
  return tween;
}

Sequence Tweens::NewSequence() {
  return TweenSystem::Get().CreateSequence();
}

// Counts and kills top-level tweens only; nested ones go with their sequence. With `complete` they
// jump to the end first and their completion handlers run.
int Tweens::Kill(std::string_view id, bool complete) {
  return TweenSystem::Get().KillWhere([&](const TweenSlot& s) { return s.id == id; }, complete);
}

int Tweens::Kill(const Object& target, bool complete) {
  return TweenSystem::Get().KillWhere([&](const TweenSlot& s) { return IsOn(s, target); },
                                      complete);
}

// Narrows the kill to one effect, so an object's fade can be stopped while its move goes on.
int Tweens::Kill(const Object& target, TweenKind kind, bool complete) {
  return TweenSystem::Get().KillWhere(
      [&](const TweenSlot& s) { return s.Kind() == kind && IsOn(s, target); }, complete);
}

int Tweens::KillAll(bool complete) {
  return TweenSystem::Get().KillWhere([](const TweenSlot&) { return true; }, complete);
}

int Tweens::Complete(std::string_view id) {
  return ForId(id, [](Tween& tween) { tween.Complete(); });
}

int Tweens::PlayBackwards(std::string_view id) {
  return ForId(id, [](Tween& tween) { tween.PlayBackwards(); });
}

int Tweens::PlayForward(std::string_view id) {
  return ForId(id, [](Tween& tween) { tween.PlayForward(); });
}

// Tweens that finished but were kept alive are found too, because the search tests only that a
// slot is alive and top-level.
int Tweens::Restart(std::string_view id) {
  return ForId(id, [](Tween& tween) { tween.Restart(); });
}

int Tweens::Pause(std::string_view id) {
  return ForId(id, [](Tween& tween) { tween.Pause(); });
}

int Tweens::Play(std::string_view id) {
  return ForId(id, [](Tween& tween) { tween.Play(); });
}

// Unlike the kills, counting includes tweens nested in a sequence, even those whose turn has not
// come. A target can thus have a count above zero while Kill finds nothing to kill.
int Tweens::Count(const Object& target, TweenKind kind) {
  return TweenSystem::Get().CountWhere(
      [&](const TweenSlot& s) { return IsRunning(s) && s.Kind() == kind && IsOn(s, target); });
}

int Tweens::Count(TweenKind kind) {
  return TweenSystem::Get().CountWhere(
      [&](const TweenSlot& s) { return IsRunning(s) && s.Kind() == kind; });
}

bool Tweens::IsTweening(const Object& target) {
  return TweenSystem::Get().CountWhere(
             [&](const TweenSlot& s) { return IsRunning(s) && IsOn(s, target); }) > 0;
}

// A sequence counts along with its children: one holding two unfinished tweens adds 3.
int Tweens::ActiveCount() {
  return TweenSystem::Get().CountWhere([](const TweenSlot& s) { return IsRunning(s); });
}

}  // namespace vex
