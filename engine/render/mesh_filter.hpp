#pragma once

#include <memory>

#include "engine/core/component.hpp"

namespace vex {

class Mesh;

// Holds the mesh its object's mesh renderer draws. The shared mesh may be used by many
// objects; GetMesh makes this object a copy of its own on first use (so edits stay here) and
// keeps using that copy.
class MeshFilter final : public Component {
 public:
  MeshFilter() = default;
  // A copied filter shares the original's current mesh until it asks for its own.
  MeshFilter(const MeshFilter& other);
  bool IsSingleInstance() const override { return true; }

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // This object's own mesh (made from the shared one on first use; an empty one when none).
  const std::shared_ptr<Mesh>& GetMesh();
  void SetMesh(std::shared_ptr<Mesh> mesh);
  bool HasOwnMesh() const { return ownMesh_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownMesh_ = false;
};

}  // namespace vex
