/*
 * Keeps the list of enabled terrains and reads surface heights from their shared data.
 */
#include "engine/physics/terrain.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"

namespace vex {

std::vector<Terrain*>& Terrain::Active() {
  // Built on first use, so it does not depend on the initialization order of other statics.
  static std::vector<Terrain*> active;
  return active;
}

const std::vector<Terrain*>& Terrain::ActiveTerrains() {
  return Active();
}

Vector3 Terrain::GetPosition() const {
  return GetTransform().GetPosition();
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
  if (!data_) return 0.f;
  const Vector3 local = worldPosition - GetPosition();
  const Vector3& size = data_->GetSize();
  // Passes fractions of the terrain's size: 25 along a side of 100 becomes 0.25.
  return data_->GetInterpolatedHeight(local.x / size.x, local.z / size.z);
}

void Terrain::OnEnable() {
  Active().push_back(this);
}

void Terrain::OnDisable() {
  std::erase(Active(), this);
}

}  // namespace vex
