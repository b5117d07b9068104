#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"

class btCollisionWorld;

namespace vex {

class Collider;

// Finds which colliders every trigger overlaps and reports enter, stay and exit to both sides.
// Overlaps are tested directly (not from the solver's contacts), so triggers and colliders that
// have no body and are moved only by transform writes meet as well.
class TriggerTracker {
 public:
  // Room for the overlaps of a busy scene up front, so that a run's steps do not allocate when
  // the count of overlaps reaches a new high.
  static constexpr std::size_t kReserved = 256;
  TriggerTracker();

  // `withStay`: queue stay reports for continuing overlaps too (once per physics step, not in
  // the extra per-frame check).
  void Check(btCollisionWorld& world, const std::vector<Collider*>& triggers, bool withStay);
  void Dispatch();

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t lowId = 0;
    std::uint64_t highId = 0;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  struct Event {
    Kind kind;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  friend class TriggerOverlapCallback;

  void Add(Collider& first, Collider& second);
  static void Deliver(Kind kind, const Ref<Collider>& receiver, const Ref<Collider>& other);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  std::vector<Event> delivering_;
};

}  // namespace vex
