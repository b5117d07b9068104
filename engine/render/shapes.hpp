#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
class Material;
class Mesh;
class MeshRenderer;

// Gives an object a drawn shape: a mesh filter holding `mesh` and a mesh renderer drawing it
// with `material`. Builders share one mesh and one material among many copies of a shape.
MeshRenderer& AddShape(GameObject& object, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material);

// A lit material of one colour, for the simple scenery that scene builders make.
std::shared_ptr<Material> SolidMaterial(std::string name, const Color& color);

// One part of a shape made of several meshes: a mesh and where its origin goes.
struct PlacedMesh {
  std::shared_ptr<const Mesh> mesh;
  Vector3 position;
};

// A shape made of several meshes, so that one renderer draws them all. Each sub-mesh of each part
// stays a sub-mesh of its own (one material each), in order, unless `merge` puts them all in one.
std::shared_ptr<Mesh> CombineShapes(std::span<const PlacedMesh> parts, bool merge);

}  // namespace vex
