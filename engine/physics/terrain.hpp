#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/physics/terrain_data.hpp"

namespace vex {

// A terrain in the scene: its data sits at the object's position (the terrain's corner).
// The collider that makes it solid is a TerrainCollider on the same object.
class Terrain final : public Behaviour {
 public:
  const std::shared_ptr<TerrainData>& GetTerrainData() const { return data_; }
  void SetTerrainData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }
  Vector3 GetPosition() const;
  // Height of the terrain surface below a world point, relative to the terrain's corner.
  float SampleHeight(const Vector3& worldPosition) const;

  // The enabled terrains on active objects, in the order they were enabled.
  static const std::vector<Terrain*>& ActiveTerrains();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Terrain*>& Active();
  std::shared_ptr<TerrainData> data_;
};

}  // namespace vex
