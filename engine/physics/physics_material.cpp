/*
 * Merges two surfaces' friction or bounce into one value, the same in either order.
 */
#include "engine/physics/physics_material.hpp"

#include <algorithm>

namespace vex {

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b,
                               PhysicsMaterialCombine modeB) {
  // Compares by declaration order, so reordering the enumerators changes which mode wins.
  switch (std::max(modeA, modeB)) {
    case PhysicsMaterialCombine::Average:
      return (a + b) * 0.5f;
    case PhysicsMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
      return a * b;
    case PhysicsMaterialCombine::Maximum:
      return std::max(a, b);
  }
  // Reached only by a value outside the four enumerators.
  return (a + b) * 0.5f;
}

}  // namespace vex
