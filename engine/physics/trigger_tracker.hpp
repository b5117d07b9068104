#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"

class btCollisionObject;
class btCollisionWorld;

namespace vex {

class Collider;

// Finds which colliders every trigger overlaps and reports enter, stay and exit to both sides.
// Overlaps are tested directly (not from the solver's contacts), so triggers and colliders that
// have no body and are moved only by transform writes meet as well.
//
// Which objects a trigger is tested against comes from the broadphase: it names every pair of
// objects whose boxes come to overlap to the world's pair filter, which passes the pairs with a
// trigger on here (and keeps them out of the solver's pairs). A trigger is tested against the
// objects of its named pairs whose boxes still meet its own, which is every object a search of
// the broadphase would give it, without searching the whole road's tree for each trigger twice
// a frame.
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

  // From the broadphase's pair filter: the boxes of `a` and `b` have come to overlap.
  void Announce(btCollisionObject* a, btCollisionObject* b);
  // `object` is leaving the broadphase: its pairs go with it.
  void Forget(const btCollisionObject* object);

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t lowId = 0;
    std::uint64_t highId = 0;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  struct Candidate {
    btCollisionObject* trigger;
    btCollisionObject* other;
    auto operator<=>(const Candidate&) const = default;
  };
  struct Event {
    Kind kind;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  friend class TriggerOverlapCallback;

  void Add(Collider& first, Collider& second);
  void TidyCandidates();
  static void Deliver(Kind kind, const Ref<Collider>& receiver, const Ref<Collider>& other);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  std::vector<Event> delivering_;
  std::vector<Candidate> candidates_;  // sorted, each once; their boxes met at the last check
  std::vector<Candidate> announced_;   // named since the last check, in any order
  std::vector<Candidate> merged_;
};

}  // namespace vex
