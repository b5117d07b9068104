#pragma once

#include <memory>

#include "game/vehicle/core/component.hpp"

namespace vex {

class Material;

// Marks the neon under the vehicle's body. Its object carries its own look; the chosen
// material is remembered by index only.
class TORV_Neon : public TORV_Component {
 public:
  void SetMaterial(const std::shared_ptr<Material>& /*material*/) {}
};

}  // namespace vex
