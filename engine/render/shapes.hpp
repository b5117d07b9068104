#pragma once

#include <memory>
#include <string>

#include "engine/math/color.hpp"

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

}  // namespace vex
