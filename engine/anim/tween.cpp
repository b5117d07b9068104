/*
 * Implements the tween and sequence handles, which hold only an index and a generation; the state
 * of a tween lives in a slot of the TweenSystem. Each call resolves the handle to its slot first
 * and does nothing, or returns a neutral value, when there is none. Simple settings are written
 * straight into the slot, while work such as killing, restarting or adding to a sequence is passed
 * to the system by index. Setters return the handle even when it is inactive, so a chain can run
 * on regardless.
 */
#include "engine/anim/tween.hpp"

#include "engine/anim/tween_system.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

TweenSlot* SlotOf(const Tween& tween) {
  return TweenSystem::Get().Resolve(tween);
}

}  // namespace

bool Tween::IsActive() const {
  return SlotOf(*this) != nullptr;
}

bool Tween::IsPlaying() const {
  const TweenSlot* slot = SlotOf(*this);
  return slot && slot->playing && !slot->complete;
}

bool Tween::IsComplete() const {
  const TweenSlot* slot = SlotOf(*this);
  return slot && slot->complete;
}

bool Tween::IsBackwards() const {
  const TweenSlot* slot = SlotOf(*this);
  return slot && slot->backwards;
}

// An inactive handle also reads as Value, so check IsActive where the difference matters.
TweenKind Tween::Kind() const {
  const TweenSlot* slot = SlotOf(*this);
  return slot ? slot->Kind() : TweenKind::Value;
}

float Tween::Duration() const {
  const TweenSlot* slot = SlotOf(*this);
  return slot ? slot->duration : 0.f;
}

float Tween::FullDuration() const {
  const TweenSlot* slot = SlotOf(*this);
  return slot ? slot->FullDuration() : 0.f;
}

// Drops a curve given earlier, leaving the named ease as the only shape in the slot.
Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (TweenSlot* slot = SlotOf(*this)) {
    slot->ease = ease;
    slot->overshoot = overshoot;
    slot->curve.reset();
  }
  return *this;
}

// The slot gets its own copy, so the caller's curve need not outlive the call.
Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (TweenSlot* slot = SlotOf(*this)) slot->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

// Ignored once the tween has started. Before that, each call sets the whole wait anew, discarding
// any part already waited; negative delays count as 0.
Tween& Tween::SetDelay(float seconds) {
  if (TweenSlot* slot = SlotOf(*this); slot && !slot->started) {
    slot->delay = Mathf::Max(seconds, 0.f);
    slot->delayLeft = slot->delay;
  }
  return *this;
}

// Any negative count becomes -1, endless, and 0 becomes 1: -5 is stored as -1, and 0 plays once.
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenSlot* slot = SlotOf(*this)) {
    slot->loops = loops < 0 ? -1 : Mathf::Max(loops, 1);
    slot->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenSlot* slot = SlotOf(*this)) slot->id = std::move(id);
  return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
  if (TweenSlot* slot = SlotOf(*this)) slot->realtime = realtime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenSlot* slot = SlotOf(*this)) slot->autoKill = autoKill;
  return *this;
}

Tween& Tween::ReplaceOthers() {
  if (SlotOf(*this)) TweenSystem::Get().ReplaceOthers(index_);
  return *this;
}

// Sequences have no start value of their own and are skipped. The value and its flag are stored
// before ApplyFrom, which is given only the index.
Tween& Tween::From(const Vector4& start) {
  if (TweenSlot* slot = SlotOf(*this); slot && slot->property != TweenProperty::Sequence) {
    slot->from = start;
    slot->fromGiven = true;
    TweenSystem::Get().ApplyFrom(index_);
  }
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (TweenSlot* slot = SlotOf(*this)) slot->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (TweenSlot* slot = SlotOf(*this)) slot->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  if (TweenSlot* slot = SlotOf(*this)) slot->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (TweenSlot* slot = SlotOf(*this)) slot->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (SlotOf(*this)) TweenSystem::Get().Kill(index_, complete);
}

void Tween::Complete() {
  if (SlotOf(*this)) TweenSystem::Get().Complete(index_);
}

void Tween::Pause() {
  if (TweenSlot* slot = SlotOf(*this)) slot->playing = false;
}

void Tween::Play() {
  if (TweenSlot* slot = SlotOf(*this); slot && !slot->complete) slot->playing = true;
}

// Clears the complete flag so that a finished tween can run back; IsPlaying would stay false with
// it set. That needs a tween kept after completion by SetAutoKill(false).
void Tween::PlayBackwards() {
  if (TweenSlot* slot = SlotOf(*this)) {
    slot->backwards = true;
    slot->complete = false;
    slot->playing = true;
  }
}

// Leaves a completed tween alone, unlike PlayBackwards.
void Tween::PlayForward() {
  if (TweenSlot* slot = SlotOf(*this); slot && !slot->complete) {
    slot->backwards = false;
    slot->playing = true;
  }
}

void Tween::Restart() {
  if (SlotOf(*this)) TweenSystem::Get().Restart(index_);
}

// The start time is read before AddToSequence and remembered for Join only if the tween was
// accepted. In a chain, these calls must come before the Tween settings, which return Tween& and
// so lose the Sequence methods.
Sequence& Sequence::Append(const Tween& tween) {
  TweenSystem& system = TweenSystem::Get();
  TweenSlot* seq = system.Resolve(*this);
  TweenSlot* child = system.Resolve(tween);
  if (!seq || !child) return *this;
  const float at = seq->duration;
  if (system.AddToSequence(index_, tween.index_, at)) system.Resolve(*this)->lastAppendAt = at;
  return *this;
}

// Starts at the time of the last successful Append and does not move that time, so several joins
// in a row all start together.
Sequence& Sequence::Join(const Tween& tween) {
  TweenSystem& system = TweenSystem::Get();
  TweenSlot* seq = system.Resolve(*this);
  if (!seq || !system.Resolve(tween)) return *this;
  system.AddToSequence(index_, tween.index_, seq->lastAppendAt);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  TweenSystem& system = TweenSystem::Get();
  if (!system.Resolve(*this) || !system.Resolve(tween)) return *this;
  system.AddToSequence(index_, tween.index_, Mathf::Max(atSeconds, 0.f));
  return *this;
}

// Lengthens the timeline without adding an item: after 0.5 s of tweens, an interval of 0.2 makes
// the next Append start at 0.7. A Join still lines up with the tween before the gap.
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSlot* seq = SlotOf(*this)) seq->duration += Mathf::Max(seconds, 0.f);
  return *this;
}

// The item carries the index and generation of an empty handle, as it has no child tween. It takes
// no time, so a following Append starts at the same moment.
Sequence& Sequence::AppendCallback(Callback callback) {
  if (TweenSlot* seq = SlotOf(*this))
    seq->items.push_back({seq->duration, -1, 0, std::move(callback)});
  return *this;
}

// A call placed past the end stretches the sequence to reach it: at 1.5 in a 1 s sequence, the
// duration becomes 1.5. Items are stored in the order of the calls, not by time.
Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
  if (TweenSlot* seq = SlotOf(*this)) {
    const float at = Mathf::Max(atSeconds, 0.f);
    seq->items.push_back({at, -1, 0, std::move(callback)});
    seq->duration = Mathf::Max(seq->duration, at);
  }
  return *this;
}

}  // namespace vex
