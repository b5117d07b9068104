/*
 * Turns terrain data into a Bullet height field, scaled by the object and shifted so that its
 * corner lies at the object's origin. Without usable heights it returns an empty shape.
 */
#include "engine/physics/terrain_collider.hpp"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace vex {

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
  data_ = std::move(data);
  ShapeChanged();
}

ColliderShape TerrainCollider::BuildShape(const Vector3& lossyScale) const {
  if (!data_) return {};  // joins the world when data is set
  if (data_->GetHeightmapResolution() < 2) {
    Log::Warning("Terrain collider on '{}' has no height data; it takes part in nothing",
                 GetGameObject().GetName());
    return {};
  }
  const int resolution = data_->GetHeightmapResolution();
  const Vector3& size = data_->GetSize();
  ColliderShape shape;
  shape.convex = false;
  // Bullet keeps a pointer to the samples instead of copying them, so they travel in the result
  // beside the shape that reads them.
  shape.samples.resize(data_->GetHeights().size());
  float lowest = 0.f;
  float highest = 0.f;
  for (std::size_t i = 0; i < shape.samples.size(); ++i) {
    // Height scaling is done here, which is why the local scaling below leaves y at 1.
    shape.samples[i] = data_->GetHeights()[i] * size.y * std::abs(lossyScale.y);
    // The first sample replaces the initial zeros, so the range is exact. Bullet centres the field
    // on its middle: heights from 10 to 30 need an offset of 20.
    lowest = i == 0 ? shape.samples[i] : std::min(lowest, shape.samples[i]);
    highest = i == 0 ? shape.samples[i] : std::max(highest, shape.samples[i]);
  }
  auto field = std::make_unique<btHeightfieldTerrainShape>(
      resolution, resolution, shape.samples.data(), lowest, highest, 1, false);
  // There is one cell fewer than samples: 5 samples over 100 are 25 apart.
  const float spacingX = size.x * std::abs(lossyScale.x) / static_cast<float>(resolution - 1);
  const float spacingZ = size.z * std::abs(lossyScale.z) / static_cast<float>(resolution - 1);
  field->setLocalScaling(btVector3(spacingX, 1.f, spacingZ));
  // Bullet centres a height field on its box; ours starts at the terrain's corner.
  shape.offset.setOrigin(btVector3(size.x * std::abs(lossyScale.x) * 0.5f,
                                   (lowest + highest) * 0.5f,
                                   size.z * std::abs(lossyScale.z) * 0.5f));
  shape.shape = std::move(field);
  return shape;
}

}  // namespace vex
