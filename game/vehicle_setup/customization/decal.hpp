#pragma once

#include <memory>

#include "game/vehicle/core/component.hpp"

namespace vex {

class Material;

// Marks one decal slot of the vehicle (front, back, left or right). The slot's object carries
// its own look; the chosen material is remembered by index only.
class TORV_Decal : public TORV_Component {
 public:
  void SetMaterial(const std::shared_ptr<Material>& /*material*/) {}
};

}  // namespace vex
