#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/anim/tween.hpp"
#include "engine/anim/tween_slot.hpp"
#include "engine/core/engine_system.hpp"

namespace vex {

class Object;

// The pool of tweens and the frame step that runs them (after the routines, before the late
// updates). Tweens step in the order they were created, so of several tweens on one property
// the newest writes last. Finished tweens give their slot back for reuse at the end of the next
// step, so starting tweens all the time does not allocate once the pool has grown to the number
// running at once. Slots never move and are never cleared while a tween's own callback may be
// running: a callback can start, kill or complete any tween, itself included.
class TweenSystem final : public EngineSystem {
 public:
  static TweenSystem& Get();

  void OnAnimate(float dt, float unscaledDt) override;

  // A fresh tween of `property` on `target` (nullptr for a plain value).
  Tween Create(TweenProperty property, Object* target, const Vector4& to, float duration);
  Sequence CreateSequence();

  // The slot of a live tween, or nullptr.
  TweenSlot* Resolve(const Tween& handle);
  Tween HandleOf(int index) const;

  void Kill(int index, bool complete);
  // Jumps to the end and calls the completion handler; the tween stays unless auto-kill is on.
  void Complete(int index);
  void Restart(int index);
  void ApplyFrom(int index);
  void ReplaceOthers(int index);
  bool AddToSequence(int sequence, int child, float at);

  // Kills the tweens `select` picks and answers how many.
  template <class Select>
  int KillWhere(Select select, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].alive && slots_[i].parent < 0 && select(slots_[i])) {
        Kill(static_cast<int>(i), complete);
        ++killed;
      }
    }
    return killed;
  }
  template <class Select>
  int CountWhere(Select select) const {
    int count = 0;
    for (const TweenSlot& slot : slots_) {
      if (slot.alive && select(slot)) ++count;
    }
    return count;
  }
  template <class Visit>
  void ForEachTopLevel(Visit visit) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].alive && slots_[i].parent < 0) visit(static_cast<int>(i), slots_[i]);
    }
  }

 private:
  TweenSlot* Live(int index, std::uint32_t generation);
  int NewSlot();
  void Retire(int index);
  void RecycleRetired();
  void Start(int index);
  void Advance(int index, float dt);
  void Evaluate(int index);
  void RunSequence(int index, float from, float to);
  void ShowSequenceAt(int index, float local);
  void RewindChildren(int index);
  void FinishChild(int index);
  bool JumpToEnd(int index);

  std::deque<TweenSlot> slots_;  // a deque: growing it leaves the slots in use where they are
  std::vector<int> free_;
  std::vector<int> retired_;
  std::vector<int> order_;  // top-level tweens in creation order
};

}  // namespace vex
