#pragma once

#include <memory>

#include "engine/physics/collider.hpp"
#include "engine/physics/terrain_data.hpp"

namespace vex {

// The solid surface of a terrain's height samples, from the object's position (the corner) over
// the data's size. Rays hit it from above. Without height data it takes part in nothing.
class TerrainCollider final : public Collider {
 public:
  const std::shared_ptr<TerrainData>& GetTerrainData() const { return data_; }
  void SetTerrainData(std::shared_ptr<TerrainData> data);

 protected:
  ColliderShape BuildShape(const Vector3& lossyScale) const override;

 private:
  std::shared_ptr<TerrainData> data_;
};

}  // namespace vex
