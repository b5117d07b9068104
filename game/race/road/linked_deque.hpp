#pragma once

#include <cstddef>
#include <vector>

namespace vex {

// A double-ended queue over a ring of slots that grows by doubling and never shrinks, so a road
// that keeps about the same number of segments allocates nothing once it is laid.
template <class T>
class LinkedDeque {
 public:
  std::size_t Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  void PushFront(T value) {
    GrowIfFull();
    head_ = (head_ + slots_.size() - 1) % slots_.size();
    slots_[head_] = value;
    ++count_;
  }
  void PushBack(T value) {
    GrowIfFull();
    slots_[(head_ + count_) % slots_.size()] = value;
    ++count_;
  }
  // The end elements; a default T when empty.
  T PopFront() {
    if (count_ == 0) return T{};
    T value = slots_[head_];
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return value;
  }
  T PopBack() {
    if (count_ == 0) return T{};
    --count_;
    return slots_[(head_ + count_) % slots_.size()];
  }
  T PeekFront() const { return count_ == 0 ? T{} : slots_[head_]; }
  T PeekBack() const { return count_ == 0 ? T{} : slots_[(head_ + count_ - 1) % slots_.size()]; }
  // The i-th element from the front; a default T past the end.
  T At(std::size_t i) const { return i < count_ ? slots_[(head_ + i) % slots_.size()] : T{}; }

  void Reserve(std::size_t capacity) {
    while (slots_.size() < capacity) Grow();
  }

 private:
  void GrowIfFull() {
    if (count_ == slots_.size()) Grow();
  }
  void Grow() {
    std::vector<T> bigger(slots_.empty() ? 8 : slots_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = slots_[(head_ + i) % slots_.size()];
    slots_.swap(bigger);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace vex
