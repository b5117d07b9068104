#pragma once

#include <utility>
#include <vector>

namespace vex {

// A vector for the length of one call, borrowed from a pool of vectors that keep their capacity,
// so that a walk repeated every frame (a snapshot of a list that handlers may change, the
// behaviours under an object that goes active) allocates nothing once the pool is warm. Borrows
// may nest: a handler that starts the same walk again gets a vector of its own. Main thread only,
// like the objects it holds.
template <class T>
class ScratchList {
 public:
  ScratchList() {
    auto& pool = Pool();
    if (!pool.empty()) {
      items_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~ScratchList() {
    items_.clear();
    Pool().push_back(std::move(items_));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  static constexpr std::size_t kNestingRoom = 16;

  // Never destroyed, so that a borrow that ends during the program's exit still has its pool.
  static std::vector<std::vector<T>>& Pool() {
    static auto* pool = [] {
      auto* lists = new std::vector<std::vector<T>>();
      lists->reserve(kNestingRoom);  // a deeper nesting than ever before needs no bigger pool
      return lists;
    }();
    return *pool;
  }

  std::vector<T> items_;
};

}  // namespace vex
