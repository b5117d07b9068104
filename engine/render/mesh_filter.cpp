/*
 * Tracks whether the held mesh belongs to this filter, so that GetMesh copies a shared mesh once.
 */
#include "engine/render/mesh_filter.hpp"

#include "engine/render/mesh.hpp"

namespace vex {

// ownMesh_ stays false even if the original owns its mesh, so the copy's GetMesh clones it.
MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownMesh_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
  if (!ownMesh_) {
    auto own = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    own->SetName((mesh_ ? mesh_->Name() : std::string()) + " Instance");
    mesh_ = std::move(own);
    ownMesh_ = true;
  }
  return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownMesh_ = true;
}

}  // namespace vex
