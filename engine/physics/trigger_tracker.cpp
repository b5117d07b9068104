#include "engine/physics/trigger_tracker.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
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

// Whether two boxes less their margins overlap, by the separating axis test: then the boxes
// themselves (the inner box rounded by the margin) are a margin's depth into each other, and
// the contact test would find them touching after a costly search for how deep. False when
// either is not a box, or they do not clearly overlap.
bool BoxCoresOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  const btCollisionShape* shapeA = a.getCollisionShape();
  const btCollisionShape* shapeB = b.getCollisionShape();
  if (shapeA->getShapeType() != BOX_SHAPE_PROXYTYPE ||
      shapeB->getShapeType() != BOX_SHAPE_PROXYTYPE) {
    return false;
  }
  const btVector3 ha = static_cast<const btBoxShape*>(shapeA)->getHalfExtentsWithoutMargin();
  const btVector3 hb = static_cast<const btBoxShape*>(shapeB)->getHalfExtentsWithoutMargin();
  const btTransform& ta = a.getWorldTransform();
  const btTransform& tb = b.getWorldTransform();
  // B's axes and centre in A's frame.
  const btMatrix3x3 r = ta.getBasis().transposeTimes(tb.getBasis());
  const btVector3 t = ta.getBasis().transpose() * (tb.getOrigin() - ta.getOrigin());
  btMatrix3x3 abs;
  constexpr btScalar kParallel = 1e-5f;  // keeps near-parallel edge axes from deciding
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) abs[i][j] = std::abs(r[i][j]) + kParallel;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(t[i]) >= ha[i] + hb.dot(abs[i])) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar reachA = ha[0] * abs[0][j] + ha[1] * abs[1][j] + ha[2] * abs[2][j];
    const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(along) >= reachA + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const btScalar reachA = ha[i1] * abs[i2][j] + ha[i2] * abs[i1][j];
      const btScalar reachB = hb[j1] * abs[i][j2] + hb[j2] * abs[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) >= reachA + reachB) return false;
    }
  }
  return true;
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
    Touch((firstIsSelf ? wrap1 : wrap0)->getCollisionObject(), firstIsSelf ? index1 : index0,
          firstIsSelf ? part1 : part0);
    return 0;
  }

  // The trigger touches `object` (the part of it named as a contact point names it).
  void Touch(const btCollisionObject* object, int index, int part) {
    Collider* other = PhysicsWorld::ColliderOf(object, index, part);
    if (!other || other == &trigger_ || !other->IsInWorld()) return;
    // Parts of one body never trigger each other.
    const Rigidbody* body = trigger_.GetAttachedRigidbody();
    if (body && body == other->GetAttachedRigidbody()) return;
    if (!PhysicsWorld::LayersCollide(trigger_, *other)) return;
    tracker_.Add(trigger_, *other);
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
      if (BoxCoresOverlap(*object, *c->other)) {
        callback.Touch(c->other, -1, -1);  // as the contact test names a lone box
      } else {
        world.contactPairTest(object, c->other, callback);
      }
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
