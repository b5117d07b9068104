#include "engine/physics/trigger_tracker.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_messages.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {

// Collects the colliders one trigger overlaps.
class TriggerOverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  TriggerOverlapCallback(TriggerTracker& tracker, Collider& trigger, const btCollisionObject* self)
      : tracker_(tracker), trigger_(trigger), self_(self) {}

  // The layer matrix is checked here too, before the narrow phase: a trigger lying on a big
  // collider of a layer it ignores (a zone on the road) would otherwise pay for the full contact
  // test every step only to drop the result.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (proxy->m_clientObject == self_) return false;
    const btBroadphaseProxy* own = self_->getBroadphaseHandle();
    return !own || ((proxy->m_collisionFilterGroup & own->m_collisionFilterMask) != 0 &&
                    (own->m_collisionFilterGroup & proxy->m_collisionFilterMask) != 0);
  }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int part0,
                           int index0, const btCollisionObjectWrapper* wrap1, int part1,
                           int index1) override {
    const bool firstIsSelf = wrap0->getCollisionObject() == self_;
    Collider* other =
        PhysicsWorld::ColliderOf((firstIsSelf ? wrap1 : wrap0)->getCollisionObject(),
                                 firstIsSelf ? index1 : index0, firstIsSelf ? part1 : part0);
    if (!other || other == &trigger_ || !other->IsInWorld()) return 0;
    // Parts of one body never trigger each other.
    const Rigidbody* body = trigger_.GetAttachedRigidbody();
    if (body && body == other->GetAttachedRigidbody()) return 0;
    if (!PhysicsWorld::LayersCollide(trigger_, *other)) return 0;
    tracker_.Add(trigger_, *other);
    return 0;
  }

 private:
  TriggerTracker& tracker_;
  Collider& trigger_;
  const btCollisionObject* self_;
};

void TriggerTracker::Add(Collider& first, Collider& second) {
  const bool firstIsLow = first.GetInstanceId() < second.GetInstanceId();
  Collider& low = firstIsLow ? first : second;
  Collider& high = firstIsLow ? second : first;
  if (!current_.empty() && current_.back().lowId == low.GetInstanceId() &&
      current_.back().highId == high.GetInstanceId()) {
    return;  // another point of the same overlap
  }
  current_.push_back({low.GetInstanceId(), high.GetInstanceId(), &low, &high});
}

TriggerTracker::TriggerTracker() {
  previous_.reserve(kReserved);
  current_.reserve(kReserved);
  events_.reserve(kReserved);
  delivering_.reserve(kReserved);
}

void TriggerTracker::Check(btCollisionWorld& world, const std::vector<Collider*>& triggers,
                           bool withStay) {
  current_.clear();
  // Most scenes have no triggers: with nothing overlapping before either, nothing can enter,
  // stay or leave, and the overlaps stay empty.
  if (triggers.empty() && previous_.empty()) return;
  for (Collider* trigger : triggers) {
    btCollisionObject* object = trigger->slot_.object.get();
    if (!object) continue;
    TriggerOverlapCallback callback(*this, *trigger, object);
    world.contactTest(object, callback);
  }
  const auto before = [](const Pair& x, const Pair& y) {
    return x.lowId != y.lowId ? x.lowId < y.lowId : x.highId < y.highId;
  };
  std::sort(current_.begin(), current_.end(), before);
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const Pair& x, const Pair& y) {
                               return x.lowId == y.lowId && x.highId == y.highId;
                             }),
                 current_.end());

  std::size_t p = 0;
  std::size_t c = 0;
  while (p < previous_.size() || c < current_.size()) {
    if (c == current_.size() || (p < previous_.size() && before(previous_[p], current_[c]))) {
      events_.push_back({Kind::Exit, previous_[p].a, previous_[p].b});
      ++p;
    } else if (p == previous_.size() || before(current_[c], previous_[p])) {
      events_.push_back({Kind::Enter, current_[c].a, current_[c].b});
      ++c;
    } else {
      if (withStay) events_.push_back({Kind::Stay, current_[c].a, current_[c].b});
      ++c;
      ++p;
    }
  }
  previous_.swap(current_);
}

void TriggerTracker::Deliver(Kind kind, const Ref<Collider>& receiver, const Ref<Collider>& other) {
  if (!receiver || !receiver->IsInWorld() || !other) return;
  PhysicsMessages::Send(*receiver, [&](Behaviour& behaviour) {
    if (!other) return;  // an earlier hook destroyed it
    switch (kind) {
      case Kind::Enter:
        behaviour.OnTriggerEnter(*other);
        break;
      case Kind::Stay:
        behaviour.OnTriggerStay(*other);
        break;
      case Kind::Exit:
        behaviour.OnTriggerExit(*other);
        break;
    }
  });
}

void TriggerTracker::Dispatch() {
  if (events_.empty()) return;  // the usual step: nothing to tell
  delivering_.swap(events_);
  for (const Event& event : delivering_) {
    Deliver(event.kind, event.a, event.b);
    Deliver(event.kind, event.b, event.a);
  }
  delivering_.clear();
}

}  // namespace vex
