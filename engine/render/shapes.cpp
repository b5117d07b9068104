/*
 * Puts meshes and materials on objects and joins several placed meshes into one. CombineShapes
 * flattens its parts into a list with one instance per sub-mesh, and MeshCombiner builds the
 * result from that list.
 */
#include "engine/render/shapes.hpp"

#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

MeshRenderer& AddShape(GameObject& object, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
  object.AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  MeshRenderer* renderer = object.AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  return *renderer;
}

std::shared_ptr<Material> SolidMaterial(std::string name, const Color& color) {
  auto material = Material::Create("Standard", std::move(name));
  material->SetMainColor(color);
  return material;
}

std::shared_ptr<Mesh> CombineShapes(std::span<const PlacedMesh> parts, bool merge) {
  std::vector<CombineInstance> instances;
  instances.reserve(parts.size());
  for (const PlacedMesh& part : parts) {
    // A part without a mesh adds no instance, so the sub-meshes of later parts move up by none,
    // not by one empty place.
    if (!part.mesh) continue;
    const Matrix4x4 place = Matrix4x4::Translate(part.position);
    // Parts with 2 and 1 sub-meshes give three instances: both of the first part, then the
    // second's. Materials are matched to sub-meshes by this order.
    for (int s = 0; s < part.mesh->SubMeshCount(); ++s) instances.push_back({part.mesh, s, place});
  }
  auto mesh = std::make_shared<Mesh>();
  MeshCombiner::Combine(*mesh, instances, merge);
  return mesh;
}

}  // namespace vex
