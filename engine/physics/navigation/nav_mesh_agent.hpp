#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/navigation/nav_mesh_path.hpp"

namespace vex {

// Finds its way over the scene's navigation mesh to a destination and, unless told not to,
// walks its object along the path each frame (speed, acceleration, angular speed). Callers that
// move the object themselves read the path and the desired velocity instead.
class NavMeshAgent final : public Behaviour {
 public:
  float speed = 3.5f;          // m/s
  float angularSpeed = 120.f;  // degrees per second
  float acceleration = 8.f;    // m/s²
  float stoppingDistance = 0.f;
  float radius = 0.5f;
  float height = 2.f;
  int avoidancePriority = 50;
  bool updatePosition = true;
  bool updateRotation = true;

  // Plans from the agent's position; false (and the path invalid) when no path exists.
  bool SetDestination(const Vector3& destination);
  const Vector3& GetDestination() const { return destination_; }
  void ResetPath();
  bool HasPath() const { return path_.status != NavMeshPathStatus::PathInvalid; }
  const NavMeshPath& GetPath() const { return path_; }
  NavMeshPathStatus GetPathStatus() const { return path_.status; }
  // Along the rest of the path from the agent's position.
  float GetRemainingDistance() const;
  // Velocity toward the next corner at full speed, slowing within the stopping distance.
  Vector3 GetDesiredVelocity() const;
  const Vector3& GetVelocity() const { return velocity_; }
  // Whether the agent stands on (or just above) the mesh.
  bool IsOnNavMesh() const;
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }
  // Moves the agent to a point without walking; keeps no path.
  bool Warp(const Vector3& position);

 protected:
  void Update() override;

 private:
  Vector3 destination_;
  Vector3 velocity_;
  NavMeshPath path_;
  std::size_t next_ = 1;  // the corner the agent heads for
  bool stopped_ = false;
};

}  // namespace vex
