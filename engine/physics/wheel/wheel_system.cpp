#include "engine/physics/wheel/wheel_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"

namespace vex {

WheelSystem& WheelSystem::Get() {
  static WheelSystem system;
  return system;
}

void WheelSystem::Add(WheelCollider& wheel, Rigidbody* body) {
  if (!registered_) {
    PhysicsWorld::Get().AddStepListener(*this);
    registered_ = true;
  }
  const Ref<Rigidbody> key(body);
  auto found = std::find_if(groups_.begin(), groups_.end(),
                            [&](const auto& group) { return group->body == key; });
  if (found == groups_.end()) {
    groups_.push_back(std::make_unique<Group>());
    found = groups_.end() - 1;
    (*found)->body = key;
  }
  Group& group = **found;
  if (std::find(group.wheels.begin(), group.wheels.end(), &wheel) != group.wheels.end()) return;
  group.wheels.push_back(&wheel);
  group.x.resize(group.wheels.size());
  group.z.resize(group.wheels.size());
  group.shares.resize(group.wheels.size());
}

void WheelSystem::Remove(WheelCollider& wheel) {
  for (auto it = groups_.begin(); it != groups_.end(); ++it) {
    Group& group = **it;
    auto found = std::find(group.wheels.begin(), group.wheels.end(), &wheel);
    if (found == group.wheels.end()) continue;
    group.wheels.erase(found);
    group.x.resize(group.wheels.size());
    group.z.resize(group.wheels.size());
    group.shares.resize(group.wheels.size());
    if (group.wheels.empty()) groups_.erase(it);
    return;
  }
}

void WheelSystem::BeforePhysicsStep(float dt) {
  regroup_.clear();
  for (const auto& group : groups_) {
    for (WheelCollider* wheel : group->wheels) {
      if (wheel->GetAttachedRigidbody() != group->body.Get()) regroup_.push_back(wheel);
    }
  }
  for (WheelCollider* wheel : regroup_) {
    Remove(*wheel);
    Add(*wheel, wheel->GetAttachedRigidbody());
  }
  for (std::size_t i = 0; i < groups_.size(); ++i) StepGroup(*groups_[i], dt);
}

void WheelSystem::StepGroup(Group& group, float dt) {
  Rigidbody* body = group.body.Get();
  const int count = static_cast<int>(group.wheels.size());
  if (body && body->IsInWorld()) {
    const Vector3 center = body->GetWorldCenterOfMass();
    const Quaternion toBody = Quaternion::Inverse(body->GetRotation());
    for (int i = 0; i < count; ++i) {
      const Vector3 local =
          toBody *
          (group.wheels[i]->GetTransform().TransformPoint(group.wheels[i]->GetCenter()) - center);
      group.x[i] = local.x;
      group.z[i] = local.z;
    }
    ShareMass(body->GetMass(), group.x.data(), group.z.data(), count, group.shares.data());
  } else {
    std::fill(group.shares.begin(), group.shares.end(), 0.f);
  }
  for (int i = 0; i < count; ++i) group.wheels[i]->Simulate(dt, body, group.shares[i]);
}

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
    for (int i = 0; i < count; ++i) shares[i] = static_cast<float>(shares[i] * mass / total);
  }
}

}  // namespace vex
