#include "engine/physics/trigger_tracker.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <iterator>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_messages.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

bool IsTriggerObject(const btCollisionObject& object) {
  return !object.hasContactResponse() && PhysicsWorld::IsColliderObject(&object);
}

// The box the broadphase keeps for the object (a little larger than the object's own while it
// moves), as a search of the broadphase meets it.
const btDbvtVolume* BroadphaseBox(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  return proxy ? &static_cast<const btDbvtProxy*>(proxy)->leaf->volume : nullptr;
}

}  // namespace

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
  // A moving trigger is named again with each of its pairs whenever its box is refreshed.
  candidates_.reserve(4 * kReserved);
  announced_.reserve(4 * kReserved);
  merged_.reserve(8 * kReserved);
}

void TriggerTracker::Announce(btCollisionObject* a, btCollisionObject* b) {
  if (IsTriggerObject(*a)) announced_.push_back({a, b});
  if (IsTriggerObject(*b)) announced_.push_back({b, a});
}

void TriggerTracker::Forget(const btCollisionObject* object) {
  const auto names = [object](const Candidate& c) {
    return c.trigger == object || c.other == object;
  };
  std::erase_if(candidates_, names);
  std::erase_if(announced_, names);
}

void TriggerTracker::TidyCandidates() {
  if (!announced_.empty()) {
    std::sort(announced_.begin(), announced_.end());
    merged_.clear();
    std::set_union(candidates_.begin(), candidates_.end(), announced_.begin(), announced_.end(),
                   std::back_inserter(merged_));
    candidates_.swap(merged_);
    announced_.clear();
  }
  // Pairs whose boxes have parted are named again when the boxes meet again.
  std::erase_if(candidates_, [](const Candidate& c) {
    const btDbvtVolume* trigger = BroadphaseBox(*c.trigger);
    const btDbvtVolume* other = BroadphaseBox(*c.other);
    return !trigger || !other || !Intersect(*trigger, *other);
  });
}

void TriggerTracker::Check(btCollisionWorld& world, const std::vector<Collider*>& triggers,
                           bool withStay) {
  current_.clear();
  // Most scenes have no triggers: with nothing overlapping before either, nothing can enter,
  // stay or leave, and the overlaps stay empty.
  if (triggers.empty() && previous_.empty()) return;
  TidyCandidates();
  for (Collider* trigger : triggers) {
    btCollisionObject* object = trigger->slot_.object.get();
    if (!object) continue;
    TriggerOverlapCallback callback(*this, *trigger, object);
    // The objects a search of the broadphase with the trigger's box would meet, each tested as
    // such a search tests them.
    btVector3 min;
    btVector3 max;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    const auto first =
        std::lower_bound(candidates_.begin(), candidates_.end(), Candidate{object, nullptr});
    for (auto c = first; c != candidates_.end() && c->trigger == object; ++c) {
      btBroadphaseProxy* proxy = c->other->getBroadphaseHandle();
      if (!Intersect(static_cast<const btDbvtProxy*>(proxy)->leaf->volume, box) ||
          !callback.needsCollision(proxy)) {
        continue;
      }
      world.contactPairTest(object, c->other, callback);
    }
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
