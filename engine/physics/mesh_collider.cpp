/*
 * Turns a shared mesh into a Bullet shape, either a convex hull or the triangles themselves.
 * BuildShape checks the mesh first and returns an empty ColliderShape when it can't be used;
 * changes to the mesh or the convex flag go through ShapeChanged.
 */
#include "engine/physics/mesh_collider.hpp"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_convert.hpp"

namespace vex {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  ShapeChanged();
}

ColliderShape MeshCollider::BuildShape(const Vector3& lossyScale) const {
  if (!mesh_) return {};  // joins the world when a mesh is set
  // A hull needs only points, so missing triangles matter just for the non-convex case.
  if (mesh_->vertices.empty() || (!convex_ && mesh_->triangles.empty())) {
    Log::Warning("Mesh collider on '{}' has an empty mesh; it takes part in nothing",
                 GetGameObject().GetName());
    return {};
  }
  if (!mesh_->IsValid()) {
    Log::Warning("Mesh collider on '{}' has triangle indices outside its vertices; ignored",
                 GetGameObject().GetName());
    return {};
  }
  return convex_ ? BuildHull(lossyScale) : BuildTriangles(lossyScale);
}

ColliderShape MeshCollider::BuildHull(const Vector3& lossyScale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& vertex : mesh_->vertices) {
    // Scale is baked into the points. The false puts off the bounds update, which recalcLocalAabb
    // then does once for all points.
    hull->addPoint(ToBullet(Vector3::Scale(vertex, lossyScale)), false);
  }
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  ColliderShape shape;
  btVector3 min;
  btVector3 max;
  hull->getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  // Volume of the bounding box around the hull, margin included, rather than of the hull itself.
  shape.volume = size.x() * size.y() * size.z();
  shape.shape = std::move(hull);
  return shape;
}

ColliderShape MeshCollider::BuildTriangles(const Vector3& lossyScale) const {
  ColliderShape shape;
  // Bullet reads vertices and indices in place, so the shape keeps the mesh alive through this
  // shared pointer.
  shape.data = mesh_;
  shape.convex = false;
  static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertices are read as packed floats");
  auto triangles = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(mesh_->triangles.size() / 3),
      const_cast<int*>(reinterpret_cast<const int*>(mesh_->triangles.data())), 3 * sizeof(int),
      static_cast<int>(mesh_->vertices.size()),
      const_cast<btScalar*>(reinterpret_cast<const btScalar*>(mesh_->vertices.data())),
      sizeof(Vector3));
  auto mesh = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  shape.mesh = std::move(triangles);
  if (lossyScale == Vector3::One()) {
    shape.shape = std::move(mesh);
  } else {
    // The scaled shape only wraps the unscaled one, which must therefore live as long as it does.
    shape.shape = std::make_unique<btScaledBvhTriangleMeshShape>(mesh.get(), ToBullet(lossyScale));
    shape.unscaled = std::move(mesh);
  }
  return shape;
}

}  // namespace vex
