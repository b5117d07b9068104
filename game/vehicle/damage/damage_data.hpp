#pragma once

#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class TORV_Damage;

// The vertex positions of one deformable mesh, in the mesh's own space.
struct OriginalMeshVerts {
  std::vector<Vector3> meshVerts;
};

// A wheel object's local pose.
struct OriginalWheelPos {
  Vector3 wheelPosition;
  Quaternion wheelRotation;
};

// One vehicle's damage as it is saved: every deformable mesh at start and damaged, every
// wheel's pose at start and damaged, and which of the saved lights are broken.
class DamageData {
 public:
  // Takes copies of the component's arrays (so that a save in the background never reads what
  // a collision is writing) and one broken flag per saved light, false for an empty entry.
  void Initialize(TORV_Damage& damage);

  std::vector<OriginalMeshVerts> originalMeshData;
  std::vector<OriginalMeshVerts> damagedMeshData;
  std::vector<OriginalWheelPos> originalWheelData;
  std::vector<OriginalWheelPos> damagedWheelData;
  std::vector<bool> lightData;
};

}  // namespace vex
