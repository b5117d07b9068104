/*
 * Steps a pool of tweens and writes their interpolated values to transforms, UI elements or
 * setters. OnAnimate hands each playing top-level tween to Advance, which uses up the delay, lets
 * Start capture the start value, moves the elapsed time and has Evaluate compute and write the
 * result. A sequence writes nothing itself: RunSequence drives its nested tweens from the
 * sequence's own time. Handlers such as onStart may kill the tween being stepped, so code that
 * goes on after one looks the slot up again with Live. Retire only marks a slot dead;
 * RecycleRetired clears it between steps and returns it to NewSlot.
 */
#include "engine/anim/tween_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace vex {
namespace {

// The cast is unchecked: the slot's property alone decides T, so Create must be given a target of
// the type that property belongs to. The pointer is null once the target is destroyed, hence the
// TargetGone tests made before values are read or written.
template <class T>
T* TargetAs(const TweenSlot& slot) {
  return static_cast<T*>(slot.target.Get());
}

// Packs the current value into a Vector4. Single-number properties use x and leave the rest zero,
// whichever axis they stand for, so AnchorPosY also travels in x; WriteValue unpacks by the same
// rule.
Vector4 ReadValue(const TweenSlot& slot) {
  switch (slot.property) {
    case TweenProperty::AnchorPos:
      return Vector4(TargetAs<RectTransform>(slot)->AnchoredPosition());
    case TweenProperty::AnchorPosX:
      return {TargetAs<RectTransform>(slot)->AnchoredPosition().x, 0, 0};
    case TweenProperty::AnchorPosY:
      return {TargetAs<RectTransform>(slot)->AnchoredPosition().y, 0, 0};
    case TweenProperty::LocalPosition:
      return Vector4(TargetAs<Transform>(slot)->GetLocalPosition());
    case TweenProperty::LocalPositionX:
      return {TargetAs<Transform>(slot)->GetLocalPosition().x, 0, 0};
    case TweenProperty::LocalPositionY:
      return {TargetAs<Transform>(slot)->GetLocalPosition().y, 0, 0};
    case TweenProperty::LocalPositionZ:
      return {TargetAs<Transform>(slot)->GetLocalPosition().z, 0, 0};
    case TweenProperty::Position:
      return Vector4(TargetAs<Transform>(slot)->GetPosition());
    case TweenProperty::PositionX:
      return {TargetAs<Transform>(slot)->GetPosition().x, 0, 0};
    case TweenProperty::PositionY:
      return {TargetAs<Transform>(slot)->GetPosition().y, 0, 0};
    case TweenProperty::PositionZ:
      return {TargetAs<Transform>(slot)->GetPosition().z, 0, 0};
    case TweenProperty::LocalEuler:
      return Vector4(TargetAs<Transform>(slot)->GetLocalEulerAngles());
    case TweenProperty::WorldEuler:
      return Vector4(TargetAs<Transform>(slot)->GetEulerAngles());
    case TweenProperty::LocalScale:
    case TweenProperty::PunchScale:
      return Vector4(TargetAs<Transform>(slot)->GetLocalScale());
    case TweenProperty::GraphicAlpha:
      return {TargetAs<Graphic>(slot)->Alpha(), 0, 0};
    case TweenProperty::CanvasGroupAlpha:
      return {TargetAs<CanvasGroup>(slot)->Alpha(), 0, 0};
    case TweenProperty::ImageFill:
      return {TargetAs<Image>(slot)->FillAmount(), 0, 0};
    case TweenProperty::ScrollHorizontal:
      return {TargetAs<ScrollRect>(slot)->HorizontalNormalizedPosition(), 0, 0};
    case TweenProperty::ScrollVertical:
      return {TargetAs<ScrollRect>(slot)->VerticalNormalizedPosition(), 0, 0};
    case TweenProperty::Value:
      // Without a getter the stored start value stands in, so a setter-only tween still has
      // something to read.
      return {slot.getter ? slot.getter() : slot.from.x, 0, 0};
    case TweenProperty::Sequence:
      break;
  }
  return {};
}

// Works on its own copy of the vector, so the caller gets a changed position back and passes it to
// the setter as a whole.
Vector3 WithAxis(Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}

void WriteValue(const TweenSlot& slot, const Vector4& v) {
  switch (slot.property) {
    case TweenProperty::AnchorPos:
      TargetAs<RectTransform>(slot)->SetAnchoredPosition(Vector2(v));
      return;
    case TweenProperty::AnchorPosX:
      TargetAs<RectTransform>(slot)->SetAnchoredPositionX(v.x);
      return;
    case TweenProperty::AnchorPosY:
      TargetAs<RectTransform>(slot)->SetAnchoredPositionY(v.x);
      return;
    case TweenProperty::LocalPosition:
      TargetAs<Transform>(slot)->SetLocalPosition(Vector3(v));
      return;
    case TweenProperty::LocalPositionX:
    case TweenProperty::LocalPositionY:
    case TweenProperty::LocalPositionZ: {
      Transform* t = TargetAs<Transform>(slot);
      // Relies on X, Y and Z standing next to each other in TweenProperty: LocalPositionZ minus
      // LocalPositionX gives axis 2. Reordering the enum would write to the wrong axis.
      const int axis =
          static_cast<int>(slot.property) - static_cast<int>(TweenProperty::LocalPositionX);
      // The position is read afresh at each write, so the other two axes keep whatever another
      // tween or game code has given them meanwhile.
      t->SetLocalPosition(WithAxis(t->GetLocalPosition(), axis, v.x));
      return;
    }
    case TweenProperty::Position:
      TargetAs<Transform>(slot)->SetPosition(Vector3(v));
      return;
    case TweenProperty::PositionX:
    case TweenProperty::PositionY:
    case TweenProperty::PositionZ: {
      Transform* t = TargetAs<Transform>(slot);
      const int axis = static_cast<int>(slot.property) - static_cast<int>(TweenProperty::PositionX);
      t->SetPosition(WithAxis(t->GetPosition(), axis, v.x));
      return;
    }
    case TweenProperty::LocalEuler:
      TargetAs<Transform>(slot)->SetLocalEulerAngles(Vector3(v));
      return;
    case TweenProperty::WorldEuler:
      TargetAs<Transform>(slot)->SetEulerAngles(Vector3(v));
      return;
    case TweenProperty::LocalScale:
    case TweenProperty::PunchScale:
      TargetAs<Transform>(slot)->SetLocalScale(Vector3(v));
      return;
    case TweenProperty::GraphicAlpha:
      TargetAs<Graphic>(slot)->SetAlpha(v.x);
      return;
    case TweenProperty::CanvasGroupAlpha:
      TargetAs<CanvasGroup>(slot)->SetAlpha(v.x);
      return;
    case TweenProperty::ImageFill:
      TargetAs<Image>(slot)->SetFillAmount(v.x);
      return;
    case TweenProperty::ScrollHorizontal:
      TargetAs<ScrollRect>(slot)->SetHorizontalNormalizedPosition(v.x);
      return;
    case TweenProperty::ScrollVertical:
      TargetAs<ScrollRect>(slot)->SetVerticalNormalizedPosition(v.x);
      return;
    case TweenProperty::Value:
      if (slot.setter) slot.setter(v.x);
      return;
    case TweenProperty::Sequence:
      return;
  }
}

bool IsEuler(TweenProperty property) {
  return property == TweenProperty::LocalEuler || property == TweenProperty::WorldEuler;
}

// A punch swings about the start value and settles back on it; the swings shrink to nothing,
// and `elasticity` scales the swings back past the start.
float PunchOffset(float t, int vibrato, float elasticity) {
  // The ends are exactly zero, so a finished punch leaves the target on its base value without a
  // rounding residue from the sine.
  if (t <= 0.f || t >= 1.f) return 0.f;
  // The sine makes `vibrato` half swings and the factor (1 - t) shrinks them. With vibrato 10, t =
  // 0.05 gives 1 * 0.95 = 0.95; t = 0.15 gives -0.85, which elasticity 0.5 turns into -0.425.
  const float swing = std::sin(t * static_cast<float>(vibrato) * Mathf::kPi) * (1.f - t);
  return swing < 0.f ? swing * elasticity : swing;
}

// The single loop's length a sequence reserves for a nested tween (endless loops count once).
float LengthInSequence(const TweenSlot& child) {
  // A delay of 0.5 and a duration of 2 with 3 loops reserve 6.5 seconds; the same tween with
  // endless loops reserves 2.5.
  const float full = child.FullDuration();
  return child.delay + (full < 0.f ? child.duration : full);
}

// Replaces the -1 of an endless FullDuration in clamps and comparisons, so that elapsed time has
// no upper limit and `elapsed >= full` stays false.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

// Groups properties by effect, and this grouping decides what ReplaceOthers treats as a rival:
// local, world and anchored moves are all Move, while LocalScale and PunchScale stay apart.
TweenKind TweenSlot::Kind() const {
  switch (property) {
    case TweenProperty::AnchorPos:
    case TweenProperty::AnchorPosX:
    case TweenProperty::AnchorPosY:
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalPositionX:
    case TweenProperty::LocalPositionY:
    case TweenProperty::LocalPositionZ:
    case TweenProperty::Position:
    case TweenProperty::PositionX:
    case TweenProperty::PositionY:
    case TweenProperty::PositionZ:
      return TweenKind::Move;
    case TweenProperty::LocalEuler:
    case TweenProperty::WorldEuler:
      return TweenKind::Rotate;
    case TweenProperty::LocalScale:
      return TweenKind::Scale;
    case TweenProperty::PunchScale:
      return TweenKind::Punch;
    case TweenProperty::GraphicAlpha:
    case TweenProperty::CanvasGroupAlpha:
      return TweenKind::Fade;
    case TweenProperty::ImageFill:
      return TweenKind::Fill;
    case TweenProperty::ScrollHorizontal:
    case TweenProperty::ScrollVertical:
      return TweenKind::Scroll;
    case TweenProperty::Value:
      return TweenKind::Value;
    case TweenProperty::Sequence:
      return TweenKind::Sequence;
  }
  return TweenKind::Value;
}

float TweenSlot::FullDuration() const {
  return loops < 0 ? -1.f : duration * static_cast<float>(loops);
}

TweenSystem& TweenSystem::Get() {
  return EngineSystems::Get<TweenSystem>();
}

// Gives nullptr for an index out of range, a dead slot or a slot reused since. Call it again after
// a handler has run: Retire bumps the generation, so a kill shows up here at once.
TweenSlot* TweenSystem::Live(int index, std::uint32_t generation) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
  TweenSlot& slot = slots_[index];
  return slot.alive && slot.generation == generation ? &slot : nullptr;
}

TweenSlot* TweenSystem::Resolve(const Tween& handle) {
  return Live(handle.index_, handle.generation_);
}

Tween TweenSystem::HandleOf(int index) const {
  return Tween(index, slots_[index].generation);
}

// A recycled slot was already reset by RecycleRetired and keeps only its generation. Growing the
// deque at its end leaves references to other slots valid, so a handler may create tweens while
// one is being stepped.
int TweenSystem::NewSlot() {
  int index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int>(slots_.size());
    slots_.emplace_back();
  }
  TweenSlot& slot = slots_[index];
  slot.alive = true;
  order_.push_back(index);
  return index;
}

// The generation goes up now, which cuts off all handles immediately, but the contents stay until
// RecycleRetired because one of the slot's own handlers may still be executing. No completion
// handler is called.
void TweenSystem::Retire(int index) {
  TweenSlot& slot = slots_[index];
  if (!slot.alive) return;
  slot.alive = false;
  ++slot.generation;
  retired_.push_back(index);
  // Nested tweens go with their sequence.
  for (const TweenSlot::Item& item : slot.items) {
    if (item.child >= 0 && Live(item.child, item.childGeneration)) Retire(item.child);
  }
}

void TweenSystem::RecycleRetired() {
  // Only between steps: a kill may come from inside the killed tween's own callback.
  for (const int index : retired_) {
    // The generation must survive the reset. Starting again from 0 would let an old handle match a
    // later tween in the same slot.
    const std::uint32_t generation = slots_[index].generation;
    slots_[index] = TweenSlot{};
    slots_[index].generation = generation;
    free_.push_back(index);
  }
  retired_.clear();
  // Dead indices have to leave `order_` before NewSlot can hand them out again, or a reused slot
  // would be listed twice and advance twice per step. Nested tweens leave too, since their
  // sequence runs them.
  std::erase_if(order_,
                [this](int index) { return !slots_[index].alive || slots_[index].parent >= 0; });
}

// The start value is not read here but in Start, so a delayed tween begins from where the target
// is by then. A negative duration becomes 0. `hasTarget` lets TargetGone tell a destroyed target
// from a tween made without one.
Tween TweenSystem::Create(TweenProperty property, Object* target, const Vector4& to,
                          float duration) {
  const int index = NewSlot();
  TweenSlot& slot = slots_[index];
  slot.property = property;
  slot.target = target;
  slot.hasTarget = target != nullptr;
  slot.to = to;
  slot.duration = Mathf::Max(duration, 0.f);
  return HandleOf(index);
}

Sequence TweenSystem::CreateSequence() {
  const int index = NewSlot();
  slots_[index].property = TweenProperty::Sequence;
  slots_[index].ease = Ease::Linear;
  return Sequence(index, slots_[index].generation);
}

// Takes over a tween that has neither started nor joined a sequence; otherwise it logs a warning,
// changes nothing and returns false. Setting `parent` is what makes OnAnimate skip the child from
// then on.
bool TweenSystem::AddToSequence(int sequence, int child, float at) {
  TweenSlot& seq = slots_[sequence];
  TweenSlot& nested = slots_[child];
  if (child == sequence || nested.parent >= 0 || nested.started) {
    Log::Warning("A tween that is already running or nested cannot join a sequence");
    return false;
  }
  nested.parent = sequence;
  seq.items.push_back({at, child, nested.generation, nullptr});
  // The sequence grows to the latest end and never shrinks here: a child at 1 with delay 0.5 and
  // duration 2 needs 3.5 seconds, which leaves a sequence of 5 seconds unchanged.
  seq.duration = Mathf::Max(seq.duration, at + LengthInSequence(nested));
  return true;
}

// Runs once in a tween's life, as Restart leaves `started` set. The target must still exist. The
// start value is captured before onStart runs, so changes the handler makes to the target do not
// alter it.
void TweenSystem::Start(int index) {
  TweenSlot& slot = slots_[index];
  slot.started = true;
  if (slot.property != TweenProperty::Sequence) {
    if (!slot.fromGiven) slot.from = ReadValue(slot);
    if (slot.property == TweenProperty::PunchScale) slot.base = slot.from;
    if (IsEuler(slot.property) && !slot.euler360) {
      // Moves the goal to the equivalent angle nearest the start, so the rotation takes the short
      // way: from 350 to 10 the goal becomes 370, a turn of 20 degrees instead of 340 back.
      for (int axis = 0; axis < 3; ++axis) {
        slot.to[axis] = slot.from[axis] + Mathf::DeltaAngle(slot.from[axis], slot.to[axis]);
      }
    }
  }
  if (slot.onStart) slot.onStart();
}

// Derives the value from `elapsed` alone and writes it, with no handler calls other than a Value
// tween's getter-free setter path. The same elapsed time gives the same result, so callers can
// jump, rewind or repeat a moment freely.
void TweenSystem::Evaluate(int index) {
  TweenSlot& slot = slots_[index];
  if (slot.property == TweenProperty::Sequence) return;
  if (slot.TargetGone()) return;
  const float full = slot.FullDuration() < 0.f ? kInfinity : slot.FullDuration();
  int loop = 0;
  float t = 1.f;
  if (slot.duration > 0.f) {
    const float elapsed = Mathf::Clamp(slot.elapsed, 0.f, full);
    loop = static_cast<int>(std::floor(elapsed / slot.duration));
    float local = elapsed - static_cast<float>(loop) * slot.duration;
    // At the very end the division would point to the start of a loop that does not exist. With
    // duration 2 and 3 loops, elapsed 5 gives loop 2 and t = 0.5, but elapsed 6 would give loop 3
    // and t = 0; this makes it loop 2 and t = 1.
    if (elapsed >= full) {
      loop = slot.loops - 1;
      local = slot.duration;
    }
    t = local / slot.duration;
  } else if (slot.loops > 0) {
    loop = slot.loops - 1;
  }
  // Odd loops run in reverse by mirroring t before easing, so the way back retraces the way out. A
  // yoyo with 2 loops therefore ends on its start value.
  if (slot.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.f - t;
  const float eased =
      slot.curve ? slot.curve->Evaluate(t) : Eases::Evaluate(slot.ease, t, slot.overshoot);
  Vector4 value;
  if (slot.property == TweenProperty::PunchScale) {
    // For a punch `to` is the size of the swing, not a goal. It uses plain t, so neither ease nor
    // curve shapes it.
    value = slot.base + slot.to * PunchOffset(t, slot.vibrato, slot.elasticity);
  } else if (slot.loopType == LoopType::Incremental) {
    // Each finished loop shifts the range by its full length: from 0 to 10, halfway through loop
    // 2, a linear ease gives 5 + 20 = 25.
    value = Vector4::LerpUnclamped(slot.from, slot.to, eased) +
            (slot.to - slot.from) * static_cast<float>(loop);
  } else {
    value = Vector4::LerpUnclamped(slot.from, slot.to, eased);
  }
  WriteValue(slot, value);
}

// The flag keeps onComplete to one call per pass, since RunSequence comes back to a finished child
// at each later step. ShowSequenceAt clears it for the next pass.
void TweenSystem::FinishChild(int index) {
  TweenSlot& child = slots_[index];
  if (child.complete) return;
  child.complete = true;
  if (child.onComplete) child.onComplete();
}

// Plays the part of one loop after `from` up to and including `to`. Items run in the order they
// were added, so where two children write the same property the later one wins.
void TweenSystem::RunSequence(int index, float from, float to) {
  const std::uint32_t generation = slots_[index].generation;
  for (std::size_t k = 0; k < slots_[index].items.size(); ++k) {
    TweenSlot* seq = Live(index, generation);
    if (!seq) return;  // a callback killed the sequence
    // A copy, because a callback may add items to this sequence and move the vector's storage
    // while its own function is running.
    const TweenSlot::Item item = seq->items[k];
    if (item.child < 0) {
      // The open lower bound keeps a callback from firing again in the next step. One placed at 0
      // still fires, as the cursor starts at -1.
      if (item.callback && item.at > from && item.at <= to) item.callback();
      continue;
    }
    TweenSlot* child = Live(item.child, item.childGeneration);
    if (!child) continue;
    if (child->TargetGone()) {
      Retire(item.child);  // the rest of the sequence plays on without it
      continue;
    }
    const float childStart = item.at + child->delay;
    if (to < childStart) continue;
    if (!child->started) {
      Start(item.child);
      child = Live(item.child, item.childGeneration);
      if (!child) continue;
    }
    const float length = LengthInSequence(*child) - child->delay;
    // Set from the sequence's time rather than added up, so children cannot drift. If a step
    // reaches 1.3 and the child starts at 1, it begins 0.3 seconds in.
    child->elapsed = Mathf::Min(to - childStart, length);
    Evaluate(item.child);
    if (child->onUpdate) child->onUpdate();
    if ((child = Live(item.child, item.childGeneration)) && to - childStart >= length)
      FinishChild(item.child);
  }
}

// Places the children at a moment without running sequence callbacks or their update and
// completion handlers. Children that never started are left out, as they have no captured start
// value to show.
void TweenSystem::ShowSequenceAt(int index, float local) {
  const TweenSlot& seq = slots_[index];
  // Goes backwards so that the earliest item writes last. With two moves of one object in a row,
  // rewinding must leave it at the first move's start, not the second's.
  for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it) {
    TweenSlot* child = it->child >= 0 ? Live(it->child, it->childGeneration) : nullptr;
    if (!child || !child->started) continue;
    const float length = LengthInSequence(*child) - child->delay;
    child->elapsed = Mathf::Clamp(local - it->at - child->delay, 0.f, length);
    child->complete = false;
    Evaluate(it->child);
  }
}

// A cursor of -1 lies before every callback at 0 or later, so all of those can fire again in the
// next pass.
void TweenSystem::RewindChildren(int index) {
  ShowSequenceAt(index, 0.f);
  slots_[index].cursor = -1.f;
}

// Moves one top-level tween by `dt`. Its target must exist, and the slot pointer is renewed after
// each handler, because the tween may be gone by then.
void TweenSystem::Advance(int index, float dt) {
  const std::uint32_t generation = slots_[index].generation;
  TweenSlot* slot = &slots_[index];
  if (slot->delayLeft > 0.f && !slot->backwards) {
    slot->delayLeft -= dt;
    if (slot->delayLeft > 0.f) return;
    // Time beyond the delay is not lost: with 0.1 left and a step of 0.25, the tween starts in
    // this step and is already 0.15 in.
    dt = -slot->delayLeft;
    slot->delayLeft = 0.f;
  }
  if (!slot->started) {
    Start(index);
    if (!(slot = Live(index, generation))) return;
  }
  const float full = slot->FullDuration() < 0.f ? kInfinity : slot->FullDuration();
  slot->elapsed = Mathf::Clamp(slot->elapsed + (slot->backwards ? -dt : dt), 0.f, full);

  if (slot->property == TweenProperty::Sequence) {
    if (slot->backwards) {
      ShowSequenceAt(index, slot->duration > 0.f ? std::fmod(slot->elapsed, slot->duration) : 0.f);
      if (slot->elapsed >= full) ShowSequenceAt(index, slot->duration);
    } else {
      const int loop = slot->duration > 0.f ? static_cast<int>(slot->elapsed / slot->duration) : 0;
      // One step can cross several loops. In an endless sequence of 2 seconds going from 1.5 to
      // 4.5, two passes run to the end, each reported and rewound, and the call below then plays
      // from the start to 0.5.
      while (slot->loopsReported < loop && slot->elapsed < full) {
        RunSequence(index, slot->cursor, slot->duration);
        if (!(slot = Live(index, generation))) return;
        ++slot->loopsReported;
        if (slot->onStepComplete) slot->onStepComplete();
        if (!(slot = Live(index, generation))) return;
        RewindChildren(index);
      }
      // At the full length the remainder would be 0, which would play the start of a loop instead
      // of the end of the last one.
      const float local = slot->elapsed >= full
                              ? slot->duration
                              : slot->elapsed - static_cast<float>(loop) * slot->duration;
      RunSequence(index, slot->cursor, local);
      if (!(slot = Live(index, generation))) return;
      slot->cursor = local;
    }
  } else {
    Evaluate(index);
    const int loop = slot->duration > 0.f ? static_cast<int>(slot->elapsed / slot->duration) : 0;
    // The end of the last loop is announced by onComplete, not onStepComplete: 3 loops give two
    // step reports and one completion. Endless tweens have no such cap.
    const int lastLoop = slot->loops < 0 ? loop : Mathf::Min(loop, slot->loops - 1);
    while (!slot->backwards && slot->loopsReported < lastLoop) {
      ++slot->loopsReported;
      if (slot->onStepComplete) slot->onStepComplete();
      if (!(slot = Live(index, generation))) return;
    }
  }
  if (slot->onUpdate) slot->onUpdate();
  if (!(slot = Live(index, generation))) return;

  if (slot->backwards) {
    if (slot->elapsed <= 0.f) slot->playing = false;  // rewound: waits at the start
    return;
  }
  if (slot->elapsed >= full && !slot->complete) {
    // Both flags are set before the handler runs, so a Restart called from it is not overwritten,
    // and completing the tween again from inside it does not call the handler twice.
    slot->complete = true;
    slot->playing = false;
    if (slot->onComplete) slot->onComplete();
    // `autoKill` is read after the handler, which may have changed it. A tween that is kept stays
    // alive but is skipped by OnAnimate until something sets `playing` again.
    if ((slot = Live(index, generation)) && slot->autoKill) Retire(index);
  }
}

void TweenSystem::OnAnimate(float dt, float unscaledDt) {
  // Tweens retired since the last step (killed by game code) give their slots back first.
  RecycleRetired();
  // Tweens made during the step (by callbacks) start with the next one.
  const std::size_t count = order_.size();
  // Indices are used because a callback may grow `order_`. None can change its meaning during the
  // loop, as slots are freed only by RecycleRetired.
  for (std::size_t k = 0; k < count; ++k) {
    const int index = order_[k];
    TweenSlot& slot = slots_[index];
    if (!slot.alive || slot.parent >= 0) continue;
    if (slot.TargetGone()) {
      Retire(index);  // the target is gone: the tween ends without a word
      continue;
    }
    if (!slot.playing) continue;
    Advance(index, slot.realtime ? unscaledDt : dt);
  }
  RecycleRetired();
}

// Returns whether the tween is still alive afterwards, so callers know if they may touch the slot.
// One that is already complete returns true without a second onComplete.
bool TweenSystem::JumpToEnd(int index) {
  TweenSlot* slot = &slots_[index];
  const std::uint32_t generation = slot->generation;
  if (slot->complete) return true;
  if (slot->TargetGone()) {
    Retire(index);  // nothing left to complete: it ends without a word
    return false;
  }
  if (!slot->started) {
    Start(index);
    if (!(slot = Live(index, generation))) return false;
  }
  slot->backwards = false;
  if (slot->property == TweenProperty::Sequence) {
    // Plays what is left of the current loop, including callbacks not yet reached; further loops
    // are not played through.
    RunSequence(index, slot->cursor, slot->duration);
    if (!(slot = Live(index, generation))) return false;
    slot->cursor = slot->duration;
  } else {
    slot->elapsed = slot->FullDuration() < 0.f ? slot->duration : slot->FullDuration();
    Evaluate(index);
  }
  slot->elapsed = slot->FullDuration() < 0.f ? slot->duration : slot->FullDuration();
  slot->complete = true;
  slot->playing = false;
  if (slot->onComplete) slot->onComplete();
  return Live(index, generation) != nullptr;
}

void TweenSystem::Complete(int index) {
  if (JumpToEnd(index) && slots_[index].autoKill) Retire(index);
}

// With `complete` set, a false result means the tween was already retired, by its own handler or
// for a lost target, so there is nothing left to kill.
void TweenSystem::Kill(int index, bool complete) {
  if (complete && !JumpToEnd(index)) return;
  Retire(index);
}

// Keeps the captured start and end values and does not call onStart again. The delay counts anew,
// yet a started tween shows its start value at once; one that never started writes nothing.
void TweenSystem::Restart(int index) {
  TweenSlot& slot = slots_[index];
  slot.elapsed = 0.f;
  slot.delayLeft = slot.delay;
  slot.complete = false;
  slot.playing = true;
  slot.backwards = false;
  slot.loopsReported = 0;
  if (!slot.started) return;
  if (slot.property == TweenProperty::Sequence) {
    RewindChildren(index);
  } else {
    Evaluate(index);
  }
}

// Shows the start value immediately, without starting the tween, so the target does not wait for
// the delay to end. `from` must be set beforehand.
void TweenSystem::ApplyFrom(int index) {
  TweenSlot& slot = slots_[index];
  if (slot.TargetGone()) return;
  WriteValue(slot, slot.from);
}

// Retires the other top-level tweens of the same kind on the same target object, without
// completing them. Since kinds are compared, a new AnchorPosX also ends a running LocalPosition on
// that object. Nested tweens are left to their sequence.
void TweenSystem::ReplaceOthers(int index) {
  const TweenSlot& self = slots_[index];
  if (!self.hasTarget) return;
  const Ref<Object> target = self.target;
  const TweenKind kind = self.Kind();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    TweenSlot& other = slots_[i];
    if (static_cast<int>(i) == index || !other.alive || other.parent >= 0) continue;
    if (other.hasTarget && other.target == target && other.Kind() == kind)
      Retire(static_cast<int>(i));
  }
}

}  // namespace vex
