#pragma once

#include <memory>
#include <string>

namespace vex {

// How the values of the two touching materials are combined. When the two sides ask for different
// modes, the one listed later wins (Maximum over Multiply over Minimum over Average).
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface of a collider: friction and bounce. Colliders share a material through a shared_ptr,
// and game code tells grounds apart by comparing those pointers (identity, not values).
struct PhysicsMaterial {
  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.f;
  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
  PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

  static std::shared_ptr<PhysicsMaterial> Create(std::string name) {
    auto material = std::make_shared<PhysicsMaterial>();
    material->name = std::move(name);
    return material;
  }

  // The value two surfaces get together.
  static float Combine(float a, PhysicsMaterialCombine modeA, float b,
                       PhysicsMaterialCombine modeB);
};

}  // namespace vex
