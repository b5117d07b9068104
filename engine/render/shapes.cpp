#include "engine/render/shapes.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/render/material.hpp"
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

}  // namespace vex
