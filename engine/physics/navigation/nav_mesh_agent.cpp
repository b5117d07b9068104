/*
 * Plans a path and walks an object along it. SetDestination fetches the corners, then each Update
 * skips the corners already reached, eases the velocity toward the desired one and moves and turns
 * the transform. The other methods share next_, which equals the corner count once the last corner
 * is reached; remaining distance and desired velocity are then zero, though the path itself is
 * kept.
 */
#include "engine/physics/navigation/nav_mesh_agent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/physics/navigation/nav_mesh.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// A corner this close counts as reached.
constexpr float kCornerReach = 0.1f;

}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& destination) {
  destination_ = destination;
  // Corner 0 is where the path starts, so the first corner to head for is 1.
  next_ = 1;
  return NavMesh::Get().CalculatePath(GetTransform().GetPosition(), destination, path_);
}

void NavMeshAgent::ResetPath() {
  path_.Clear();
  velocity_ = Vector3::Zero();
}

float NavMeshAgent::GetRemainingDistance() const {
  if (!HasPath() || next_ >= path_.corners.size()) return 0.f;
  float distance = Vector3::Distance(GetTransform().GetPosition(), path_.corners[next_]);
  for (std::size_t i = next_ + 1; i < path_.corners.size(); ++i) {
    distance += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
  }
  return distance;
}

Vector3 NavMeshAgent::GetDesiredVelocity() const {
  if (!HasPath() || stopped_ || next_ >= path_.corners.size()) return Vector3::Zero();
  const Vector3 toCorner = path_.corners[next_] - GetTransform().GetPosition();
  const float remaining = GetRemainingDistance();
  if (remaining <= stoppingDistance) return Vector3::Zero();
  // Slow down over the last stretch so the agent stops at the end rather than past it.
  const float braking = speed * speed / (2.f * std::max(acceleration, 1e-3f));
  // With speed 3.5 and acceleration 8, braking is 12.25 / 16, about 0.77 m; with a quarter of that
  // left the speed is halved. Earlier legs run at full speed.
  const float scale = next_ + 1 == path_.corners.size() && remaining < braking
                          ? std::sqrt(remaining / braking)
                          : 1.f;
  return toCorner.Normalized() * (speed * scale);
}

bool NavMeshAgent::IsOnNavMesh() const {
  Vector3 onMesh;
  return NavMesh::Get().SamplePosition(GetTransform().GetPosition(), onMesh,
                                       std::max(radius, height * 0.5f));
}

bool NavMeshAgent::Warp(const Vector3& position) {
  Vector3 onMesh;
  if (!NavMesh::Get().SamplePosition(position, onMesh, std::max(radius, height))) return false;
  GetTransform().SetPosition(onMesh);
  // The old path began elsewhere; this also zeroes the velocity.
  ResetPath();
  return true;
}

void NavMeshAgent::Update() {
  if (!HasPath()) return;
  Transform& transform = GetTransform();
  while (next_ < path_.corners.size() &&
         Vector3::Distance(transform.GetPosition(), path_.corners[next_]) < kCornerReach) {
    ++next_;
  }
  const float dt = Time::DeltaTime();
  velocity_ = Vector3::MoveTowards(velocity_, GetDesiredVelocity(), acceleration * dt);
  // The velocity stays current for callers that move the object themselves.
  if (!updatePosition) return;
  transform.SetPosition(transform.GetPosition() + velocity_ * dt);
  // Climbing must not tilt the agent, so only horizontal motion turns it.
  const Vector3 flat{velocity_.x, 0.f, velocity_.z};
  if (updateRotation && flat.SqrMagnitude() > 1e-6f) {
    transform.SetRotation(Quaternion::RotateTowards(
        transform.GetRotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
  }
}

}  // namespace vex
