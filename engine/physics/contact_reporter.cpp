/*
 * Gathers Bullet's contact points into one record per pair of colliders and turns the difference
 * between two steps into Enter, Stay and Exit events. Collect() fills current_, sorts and merges
 * it, then compares it with previous_, which must be in the same order. Events pile up in events_
 * until Dispatch() sends each one to both sides, so several steps may be collected before one
 * dispatch. A pair is stored once, from the view of the collider with the lower id, and Describe()
 * flips it for the other side.
 */
#include "engine/physics/contact_reporter.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_messages.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

// Manifold points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.01f;

}  // namespace

// A static collider has no body and counts as standing still.
Vector3 ContactReporter::VelocityBeforeStep(const Collider& collider) {
  const Rigidbody* body = collider.GetAttachedRigidbody();
  return body ? body->slot_.velocityBeforeStep : Vector3::Zero();
}

// Orders by stored ids, not through the Refs, so a pair can still be matched after one of its
// colliders is gone.
bool ContactReporter::Before(const Pair& x, const Pair& y) {
  return x.lowId != y.lowId ? x.lowId < y.lowId : x.highId < y.highId;
}

void ContactReporter::Collect(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject* body0 = manifold->getBody0();
    const btCollisionObject* body1 = manifold->getBody1();
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& contact = manifold->getContactPoint(i);
      if (contact.getDistance() > kTouchDistance) continue;
      Collider* collider0 = PhysicsWorld::ColliderOf(body0, contact.m_index0, contact.m_partId0);
      Collider* collider1 = PhysicsWorld::ColliderOf(body1, contact.m_index1, contact.m_partId1);
      // Pairs without a collider on both sides, or with the same one twice, give no report.
      if (!collider0 || !collider1 || collider0 == collider1) continue;
      const Point point{
          FromBullet((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) * 0.5f),
          FromBullet(contact.m_normalWorldOnB), contact.getDistance()};
      AddPoint(*collider0, *collider1, point, contact.getAppliedImpulse());
    }
  }
  MergeDuplicates();
  QueueChanges();
}

void ContactReporter::AddPoint(Collider& collider0, Collider& collider1, const Point& point,
                               float impulse) {
  // The normal Bullet gives points from body 1 toward body 0.
  const bool firstIsLow = collider0.GetInstanceId() < collider1.GetInstanceId();
  Collider& low = firstIsLow ? collider0 : collider1;
  Collider& high = firstIsLow ? collider1 : collider0;
  // The normal must point toward the low side. If collider0 has id 9 and collider1 id 4, a normal
  // of (0, 1, 0) toward 9 is stored as (0, -1, 0).
  const Vector3 normalOnLow = firstIsLow ? point.normalOnA : -point.normalOnA;
  // Points of one manifold come one after another; other repeats are merged after sorting.
  if (current_.empty() || current_.back().lowId != low.GetInstanceId() ||
      current_.back().highId != high.GetInstanceId()) {
    Pair& pair = current_.emplace_back();
    pair.lowId = low.GetInstanceId();
    pair.highId = high.GetInstanceId();
    pair.a = &low;
    pair.b = &high;
    pair.velocityA = VelocityBeforeStep(low);
    pair.velocityB = VelocityBeforeStep(high);
  }
  Pair& pair = current_.back();
  // Added before the capacity check, so points beyond the eight stored ones still count in the
  // total impulse.
  pair.impulseOnA += normalOnLow * impulse;
  if (pair.pointCount < static_cast<int>(pair.points.size())) {
    pair.points[pair.pointCount++] = Point{point.position, normalOnLow, point.separation};
  }
}

// Sorting brings repeats together, then the list is compacted in place. For (1,2), (1,2), (3,4)
// the second entry is folded into the first, (3,4) moves to slot 1 and the size becomes 2.
void ContactReporter::MergeDuplicates() {
  std::sort(current_.begin(), current_.end(), Before);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    if (kept > 0 && current_[kept - 1].lowId == current_[i].lowId &&
        current_[kept - 1].highId == current_[i].highId) {
      Pair& into = current_[kept - 1];
      const Pair& from = current_[i];
      into.impulseOnA += from.impulseOnA;
      for (int p = 0; p < from.pointCount && into.pointCount < static_cast<int>(into.points.size());
           ++p) {
        into.points[into.pointCount++] = from.points[p];
      }
      continue;
    }
    // The check avoids moving an element onto itself.
    if (kept != i) current_[kept] = std::move(current_[i]);
    ++kept;
  }
  current_.resize(kept);
}

// Walks both sorted lists side by side. With previous (1,2), (3,4) and current (1,2), (2,5) it
// queues Stay for (1,2), Enter for (2,5) and Exit for (3,4).
void ContactReporter::QueueChanges() {
  std::size_t p = 0;
  std::size_t c = 0;
  while (p < previous_.size() || c < current_.size()) {
    if (c == current_.size() || (p < previous_.size() && Before(previous_[p], current_[c]))) {
      // An ended pair has no data from this step, so Exit carries the points and impulse of the
      // last step it touched.
      events_.push_back({Kind::Exit, previous_[p++]});
    } else if (p == previous_.size() || Before(current_[c], previous_[p])) {
      events_.push_back({Kind::Enter, current_[c++]});
    } else {
      events_.push_back({Kind::Stay, current_[c++]});
      ++p;
    }
  }
  // Keeps this step's pairs for the next comparison; the old list's storage is reused once
  // Collect() clears it.
  previous_.swap(current_);
}

void ContactReporter::Describe(const Pair& pair, bool forA, Collision& out) {
  const Ref<Collider>& self = forA ? pair.a : pair.b;
  const Ref<Collider>& other = forA ? pair.b : pair.a;
  out.other_ = other;
  out.otherBody_ = other ? other->GetAttachedRigidbody() : nullptr;
  // Velocity of the other side minus that of the receiver: 10 m/s into a resting collider reads as
  // -10.
  out.relativeVelocity_ = forA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
  out.impulse_ = forA ? pair.impulseOnA : -pair.impulseOnA;
  out.contactCount_ = pair.pointCount;
  for (int i = 0; i < pair.pointCount; ++i) {
    ContactPoint& contact = out.contacts_[i];
    contact.point = pair.points[i].position;
    contact.normal = forA ? pair.points[i].normalOnA : -pair.points[i].normalOnA;
    contact.separation = pair.points[i].separation;
    contact.thisCollider = self;
    contact.otherCollider = other;
  }
}

void ContactReporter::Deliver(Kind kind, const Pair& pair, bool toA) {
  const Ref<Collider>& receiver = toA ? pair.a : pair.b;
  const Ref<Collider>& other = toA ? pair.b : pair.a;
  // Checked at delivery, since a hook run earlier in the dispatch may have changed either side.
  // The receiver must be in the world, while the other need only exist, so an Exit still arrives
  // after the other was disabled.
  if (!receiver || !receiver->IsInWorld() || !other) return;
  Collision collision;
  Describe(pair, toA, collision);
  PhysicsMessages::Send(*receiver, [&](Behaviour& behaviour) {
    switch (kind) {
      case Kind::Enter:
        behaviour.OnCollisionEnter(collision);
        break;
      case Kind::Stay:
        behaviour.OnCollisionStay(collision);
        break;
      case Kind::Exit:
        behaviour.OnCollisionExit(collision);
        break;
    }
  });
}

void ContactReporter::Dispatch() {
  if (events_.empty()) return;  // the usual step: nothing began, stayed or ended
  // The loop runs over a separate list, so events queued while hooks run cannot disturb it and
  // wait for the next dispatch.
  delivering_.swap(events_);
  for (const Event& event : delivering_) {
    Deliver(event.kind, event.pair, true);
    Deliver(event.kind, event.pair, false);
  }
  delivering_.clear();
}

}  // namespace vex
