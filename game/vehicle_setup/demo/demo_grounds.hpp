#pragma once

#include <memory>

#include "engine/physics/physics_material.hpp"

namespace vex {

// The package's shipped assets for its test road: the settings (one balanced handling preset and
// a drift preset, keyboard driving) and the ground table with the physics materials the road,
// the grass verge and the terrain layers use.
class TORV_DemoGrounds {
 public:
  // Ground indices of the shipped table.
  static constexpr int kAsphalt = 0;
  static constexpr int kGrass = 1;
  static constexpr int kSand = 2;
  static constexpr int kGravel = 3;

  static const std::shared_ptr<PhysicsMaterial>& Asphalt();
  static const std::shared_ptr<PhysicsMaterial>& Grass();
  // The material of terrain colliders: the ground then comes from the texture layer.
  static const std::shared_ptr<PhysicsMaterial>& Terrain();

  // Registers both assets with the resources under the package's names (idempotent).
  static void RegisterAssets();
};

}  // namespace vex
