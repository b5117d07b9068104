#pragma once

#include <memory>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"

namespace vex {

// A collider shaped by a mesh: the triangles themselves (roads, static props; rays hit their
// front faces only) or, when convex, the hull around the mesh's points (what moving bodies use).
// A collider without a usable mesh stays out of the world with a warning.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& GetSharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  bool IsConvex() const { return convex_; }
  void SetConvex(bool convex);

 protected:
  ColliderShape BuildShape(const Vector3& lossyScale) const override;

 private:
  ColliderShape BuildHull(const Vector3& lossyScale) const;
  ColliderShape BuildTriangles(const Vector3& lossyScale) const;

  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace vex
