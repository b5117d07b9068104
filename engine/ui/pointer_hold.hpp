#pragma once

#include <array>

#include "engine/ui/pointer_event_data.hpp"

namespace vex {

// Which pointers hold a press-and-hold control down. A control pressed by a second finger stays
// held until every finger that pressed it has lifted; touches (ids 0 and up) and the mouse
// buttons (ids -1 to -3) are told apart by id, so a mouse release never lifts a finger's hold.
// Fixed storage: pressing and releasing never allocates.
class PointerHold {
 public:
  static constexpr int kMaxPointers = 10;

  // Answers whether this press started the hold (no pointer held it before). A pointer that
  // already holds, an unknown negative id, or one pointer too many changes nothing.
  bool Press(const PointerEventData& data) {
    if (!IsKnownId(data.pointerId) || Holds(data.pointerId)) return false;
    const bool started = count_ == 0;
    if (count_ == kMaxPointers) return false;
    ids_[count_++] = data.pointerId;
    return started;
  }
  // Answers whether this release ended the hold (the last holding pointer lifted).
  bool Release(const PointerEventData& data) {
    for (int i = 0; i < count_; ++i) {
      if (ids_[i] != data.pointerId) continue;
      ids_[i] = ids_[--count_];
      return count_ == 0;
    }
    return false;
  }
  void Clear() { count_ = 0; }
  bool IsHeld() const { return count_ > 0; }
  bool Holds(int pointerId) const {
    for (int i = 0; i < count_; ++i) {
      if (ids_[i] == pointerId) return true;
    }
    return false;
  }
  // Fingers count from 0; the mouse buttons are -1, -2 and -3.
  static bool IsKnownId(int pointerId) { return pointerId >= -3; }

 private:
  std::array<int, kMaxPointers> ids_{};
  int count_ = 0;
};

}  // namespace vex
