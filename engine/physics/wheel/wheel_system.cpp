/*
 * Keeps wheels in one group per body and runs each group through a fixed sequence before the
 * physics step. Regrouping comes first, so that the step works on bodies that were just checked.
 * Then StepGroup places the suspension lines, splits the mass, queries the surroundings, begins
 * each wheel's step, solves the tyres in batches and ends each wheel's step. A group's x, z and
 * shares run parallel to its wheels and must be resized whenever that list changes. The nearby_
 * and solving_ members are scratch space that the groups use in turn.
 */
#include "engine/physics/wheel/wheel_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/tyre_contact.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"

namespace vex {

namespace {

// Wheels further apart than this (m) cast their rays one by one: a box around them all would
// hold too much of the world to be worth the query.
constexpr float kMaxQueryDiagonal = 20.f;

}  // namespace

// Walks up from the wheel's object and stores each parent reached, the body's object last; a wheel
// on the body's own object gets length 0. With a null bodyObject the last entry is the null above
// the root, so a root that later gains a parent shows up as a change. Otherwise bodyObject must be
// the wheel's object or one of its ancestors, or the walk would run past the root.
void WheelSystem::Mount::Record(const GameObject* bodyObject) {
  const GameObject* node = &wheel->GetGameObject();
  pathLength = 0;
  while (node != bodyObject) {
    // Tested before the store: six steps up still fit, a seventh gives -1, which Unchanged reports
    // as changed.
    if (pathLength == kMaxPath) {
      pathLength = -1;
      return;
    }
    node = node->GetParent();
    path[pathLength++] = node;
  }
}

// Repeats the walk of Record and stops at the first difference. Null can only be the last recorded
// entry, so the walk never goes on from a null parent.
bool WheelSystem::Mount::Unchanged() const {
  if (pathLength < 0) return false;
  const GameObject* node = &wheel->GetGameObject();
  for (int i = 0; i < pathLength; ++i) {
    node = node->GetParent();
    if (node != path[i]) return false;
  }
  return true;
}

void WheelSystem::Add(WheelCollider& wheel) {
  // Adding a wheel twice has no effect.
  for (const auto& group : groups_) {
    for (const Mount& mount : group->wheels) {
      if (mount.wheel == &wheel) return;
    }
  }
  AddTo(wheel, wheel.GetAttachedRigidbody());
}

void WheelSystem::AddTo(WheelCollider& wheel, Rigidbody* body) {
  const Ref<Rigidbody> key(body);
  auto found = std::find_if(groups_.begin(), groups_.end(),
                            [&](const auto& group) { return group->body == key; });
  if (found == groups_.end()) {
    // hadBody has to be noted now: once the body is destroyed its reference reads as null, just
    // like that of a group that never had one.
    groups_.push_back(std::make_unique<Group>());
    found = groups_.end() - 1;
    (*found)->body = key;
    (*found)->hadBody = body != nullptr;
  }
  Group& group = **found;
  Mount mount;
  mount.wheel = &wheel;
  mount.Record(body ? &body->GetGameObject() : nullptr);
  group.wheels.push_back(mount);
  group.x.resize(group.wheels.size());
  group.z.resize(group.wheels.size());
  group.shares.resize(group.wheels.size());
}

void WheelSystem::Remove(WheelCollider& wheel) {
  for (auto it = groups_.begin(); it != groups_.end(); ++it) {
    Group& group = **it;
    auto found = std::find_if(group.wheels.begin(), group.wheels.end(),
                              [&](const Mount& mount) { return mount.wheel == &wheel; });
    if (found == group.wheels.end()) continue;
    group.wheels.erase(found);
    group.x.resize(group.wheels.size());
    group.z.resize(group.wheels.size());
    group.shares.resize(group.wheels.size());
    // The erase ends the life of both `group` and the iterator, so the function must return
    // without advancing the loop.
    if (group.wheels.empty()) groups_.erase(it);
    return;
  }
}

// Works in two passes, because Remove and AddTo change the very lists the first pass walks. A
// wheel that still has the same body only records its new path and keeps its place.
void WheelSystem::Regroup() {
  regroup_.clear();
  for (const auto& group : groups_) {
    const bool bodyGone = group->hadBody && !group->body.Get();
    for (Mount& mount : group->wheels) {
      if (!bodiesChanged_ && !bodyGone && mount.Unchanged()) continue;
      Rigidbody* body = mount.wheel->GetAttachedRigidbody();
      // After its body is destroyed a wheel may find none, which would equal the group's null
      // reference; bodyGone sends it through the move all the same.
      if (!bodyGone && body == group->body.Get()) {
        mount.Record(body ? &body->GetGameObject() : nullptr);
      } else {
        regroup_.push_back(mount.wheel);
      }
    }
  }
  bodiesChanged_ = false;
  for (WheelCollider* wheel : regroup_) {
    Remove(*wheel);
    AddTo(*wheel, wheel->GetAttachedRigidbody());
  }
}

void WheelSystem::BeforePhysicsStep(float dt) {
  Regroup();
  for (std::size_t i = 0; i < groups_.size(); ++i) StepGroup(*groups_[i], dt);
}

// The order matters: the box and the shares read the top and up that PlaceSuspensionLine sets,
// BeginStep needs the shares and the query, and EndStep follows once SolveTyres has written spins
// and results back.
void WheelSystem::StepGroup(Group& group, float dt) {
  Rigidbody* body = group.body.Get();
  const int count = static_cast<int>(group.wheels.size());
  const bool carries = body && body->IsInWorld();
  Vector3 center;
  Quaternion toBody;
  if (carries) {
    center = body->GetWorldCenterOfMass();
    toBody = Quaternion::Inverse(body->GetRotation());
  }
  // The box around every suspension line of the group, for the one query of what they can hit.
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  // The box starts inside out, so the first point sets both corners.
  btVector3 high = -low;
  for (int i = 0; i < count; ++i) {
    WheelCollider& wheel = *group.wheels[i].wheel;
    wheel.PlaceSuspensionLine();
    const Vector3& top = wheel.contact_.top;
    // The line runs the full travel plus the radius: 0.3 m of travel and a 0.5 m radius end it 0.8
    // m below the top.
    const Vector3 bottom =
        top + -wheel.contact_.up * (wheel.GetSuspensionDistance() + wheel.GetRadius());
    low.setMin(ToBullet(top));
    low.setMin(ToBullet(bottom));
    high.setMax(ToBullet(top));
    high.setMax(ToBullet(bottom));
    if (carries) {
      const Vector3 local = toBody * (top - center);
      group.x[i] = local.x;
      group.z[i] = local.z;
    }
  }
  if (carries) {
    ShareMass(body->GetMass(), group.x.data(), group.z.data(), count, group.shares.data());
  } else {
    std::fill(group.shares.begin(), group.shares.end(), 0.f);
  }
  // Wheels without a body are not kept together; they and far-flung wheels cast on their own.
  const bool query = body && (high - low).length2() <= kMaxQueryDiagonal * kMaxQueryDiagonal;
  if (query) {
    // The rays never hit their own body.
    const btBroadphaseProxy* own = carries ? body->slot_.body->getBroadphaseHandle() : nullptr;
    nearby_.Query(broadphase_, low, high, own);
  }
  for (int i = 0; i < count; ++i) {
    WheelCollider& wheel = *group.wheels[i].wheel;
    // Without a query the wheel gets null, because nearby_ may still hold what an earlier group
    // found.
    if (wheel.BeginStep(dt, body, group.shares[i], query ? &nearby_ : nullptr)) {
      solving_.push_back(&wheel);
    }
  }
  SolveTyres(dt);
  for (int i = 0; i < count; ++i) group.wheels[i].wheel->EndStep(dt, body);
}

// Gathers up to kLanes wheels into parallel arrays, solves them and writes them back; with four
// lanes, six wheels would go as 4 and then 2. The spins array carries the angular velocities both
// in and out.
void WheelSystem::SolveTyres(float dt) {
  // The tyres on the ground, a car's worth at a time.
  const TyreState* states[TyreContact::kLanes];
  int substeps[TyreContact::kLanes];
  float spins[TyreContact::kLanes];
  TyreResult results[TyreContact::kLanes];
  const int count = static_cast<int>(solving_.size());
  for (int first = 0; first < count; first += TyreContact::kLanes) {
    const int lanes = std::min(TyreContact::kLanes, count - first);
    for (int lane = 0; lane < lanes; ++lane) {
      WheelCollider& wheel = *solving_[first + lane];
      states[lane] = &wheel.contact_.tyre;
      substeps[lane] = wheel.contact_.substeps;
      spins[lane] = wheel.angularVelocity_;
    }
    TyreContact::SolveLanes(states, substeps, lanes, dt, spins, results);
    for (int lane = 0; lane < lanes; ++lane) {
      WheelCollider& wheel = *solving_[first + lane];
      wheel.angularVelocity_ = spins[lane];
      wheel.contact_.result = results[lane];
    }
  }
  solving_.clear();
}

// Example: 1200 kg on wheels at x = ±1 with z = 1 in front and z = -2 behind. The sums give det =
// 144, c0 = 333.3, c1 = 0 and c2 = 66.7, so each front wheel carries 400 and each rear wheel 200;
// the moments 2·400·1 and 2·200·2 cancel.
void WheelSystem::ShareMass(float mass, const float* x, const float* z, int count, float* shares) {
  if (count <= 0) return;
  // Minimum-norm solution of A·m = (mass, 0, 0) with A's rows (1…), (x…), (z…):
  // m = Aᵀ (A Aᵀ)⁻¹ b. Collinear wheels make A Aᵀ singular; they share evenly.
  double s = count, sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
  for (int i = 0; i < count; ++i) {
    sx += x[i];
    sz += z[i];
    sxx += x[i] * x[i];
    szz += z[i] * z[i];
    sxz += x[i] * z[i];
  }
  const double m[3][3] = {{s, sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // The floor of 1 keeps the threshold above 0 when every wheel sits at x = z = 0. There det is 0
  // as well, and without the floor the test would fail and the code below would divide by 0.
  const double scale = std::max({1.0, sxx, szz});
  if (std::abs(det) < 1e-9 * scale * scale * s) {
    for (int i = 0; i < count; ++i) shares[i] = mass / static_cast<float>(count);
    return;
  }
  // First column of the inverse, times the mass.
  const double c0 = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det * mass;
  const double c1 = -(m[1][0] * m[2][2] - m[1][2] * m[2][0]) / det * mass;
  const double c2 = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det * mass;
  double total = 0;
  for (int i = 0; i < count; ++i) {
    shares[i] = static_cast<float>(std::max(0.0, c0 + c1 * x[i] + c2 * z[i]));
    total += shares[i];
  }
  // A centre of mass outside the wheels' footprint clips some shares at 0; keep the total.
  if (total > 0) {
    // With wheels at x = ±1 and z = 1 and 3, a mass of 1000 gives 750 and -250 each; the latter
    // clip to 0, the total is 1500, and scaling leaves 500 on each near wheel. The sum is right
    // again, though the balance about the centre is not.
    for (int i = 0; i < count; ++i) shares[i] = static_cast<float>(shares[i] * mass / total);
  }
}

}  // namespace vex
