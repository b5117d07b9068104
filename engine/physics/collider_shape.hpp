#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <LinearMath/btTransform.h>

#include <memory>
#include <vector>

namespace vex {

// A Bullet shape built for one collider at one world scale, with whatever the shape points into
// (mesh arrays, scaled height samples), and the shape's pose relative to the collider's centre.
// Members are declared so that each is destroyed before what it points into.
struct ColliderShape {
  std::shared_ptr<const void> data;  // keeps shared mesh data alive while Bullet reads it
  std::vector<float> samples;        // height samples a height field reads
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btCollisionShape> unscaled;  // inner shape of a scaled wrapper, if any
  std::unique_ptr<btCollisionShape> shape;
  btTransform offset = btTransform::getIdentity();
  float volume = 0.f;  // for sharing a body's mass among its colliders
  bool convex = true;

  // Frees the shape before the data it reads.
  void Release() {
    shape.reset();
    unscaled.reset();
    mesh.reset();
    samples.clear();
    data.reset();
  }
};

}  // namespace vex
