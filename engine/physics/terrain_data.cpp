/*
 * Stores a terrain's height samples and splat weights and answers point and block queries on them.
 * Heights are kept as fractions and multiplied by size_.y on each read, so a new size rescales the
 * ground without touching the samples. Until heights are accepted, resolution_ is 0 and the height
 * readers return 0.
 */
#include "engine/physics/terrain_data.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace vex {

void TerrainData::SetHeights(int resolution, std::vector<float> heights) {
  // Two samples a side make one cell, the least that GetInterpolatedHeight can work in.
  if (resolution < 2 || heights.size() != static_cast<std::size_t>(resolution) * resolution) {
    Log::Warning("Terrain heights refused: {} samples for a resolution of {}", heights.size(),
                 resolution);
    return;
  }
  // std::clamp would let a NaN through, so finiteness is tested first; positive infinity therefore
  // ends as 0, not 1.
  for (float& height : heights) height = std::isfinite(height) ? std::clamp(height, 0.f, 1.f) : 0.f;
  resolution_ = resolution;
  heights_ = std::move(heights);
}

float TerrainData::GetHeight(int x, int z) const {
  if (resolution_ == 0) return 0.f;
  x = std::clamp(x, 0, resolution_ - 1);
  z = std::clamp(z, 0, resolution_ - 1);
  return heights_[static_cast<std::size_t>(z) * resolution_ + x] * size_.y;
}

float TerrainData::GetInterpolatedHeight(float normalizedX, float normalizedZ) const {
  if (resolution_ == 0) return 0.f;
  const float fx = std::clamp(normalizedX, 0.f, 1.f) * static_cast<float>(resolution_ - 1);
  const float fz = std::clamp(normalizedZ, 0.f, 1.f) * static_cast<float>(resolution_ - 1);
  // The last cell starts at resolution_ - 2, so the far edge is the end of that cell: with 3
  // samples a side, 1.0 gives fx = 2, x = 1 and tx = 1.
  const int x = std::min(static_cast<int>(fx), resolution_ - 2);
  const int z = std::min(static_cast<int>(fz), resolution_ - 2);
  const float tx = fx - static_cast<float>(x);
  const float tz = fz - static_cast<float>(z);
  // The same two triangles per cell that the collider uses (split from (x, z) to (x+1, z+1)).
  const float h00 = GetHeight(x, z);
  const float h10 = GetHeight(x + 1, z);
  const float h01 = GetHeight(x, z + 1);
  const float h11 = GetHeight(x + 1, z + 1);
  // At tx = 0.25 and tz = 0.75 this weighs h00 by 0.25, h01 by 0.5 and h11 by 0.25; h10 has no say
  // on this side.
  if (tz >= tx) return h00 + (h11 - h01) * tx + (h01 - h00) * tz;
  return h00 + (h10 - h00) * tx + (h11 - h10) * tz;
}

void TerrainData::SetSize(const Vector3& size) {
  size_ = {std::max(std::abs(size.x), 1e-3f), std::max(std::abs(size.y), 0.f),
           std::max(std::abs(size.z), 1e-3f)};
}

void TerrainData::SetAlphamaps(int width, int height, int layers, std::vector<float> weights) {
  if (width <= 0 || height <= 0 || layers <= 0 ||
      weights.size() != static_cast<std::size_t>(width) * height * layers) {
    Log::Warning("Terrain splat map refused: {} weights for {} x {} cells of {} layers",
                 weights.size(), width, height, layers);
    return;
  }
  alphamaps_ = Alphamaps{width, height, layers, std::move(weights)};
}

float TerrainData::GetAlphamapWeight(int row, int column, int layer) const {
  if (row < 0 || row >= alphamaps_.height || column < 0 || column >= alphamaps_.width ||
      layer < 0 || layer >= alphamaps_.layers) {
    return 0.f;
  }
  return alphamaps_(row, column, layer);
}

Alphamaps TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
  const int x0 = std::clamp(x, 0, alphamaps_.width);
  const int y0 = std::clamp(y, 0, alphamaps_.height);
  // The end counts from the unclipped start: x = -2 with width 5 covers columns 0 to 2 of a wide
  // enough map. The lower bound x0 turns a negative width into an empty block.
  const int x1 = std::clamp(x + width, x0, alphamaps_.width);
  const int y1 = std::clamp(y + height, y0, alphamaps_.height);
  Alphamaps block{x1 - x0, y1 - y0, alphamaps_.layers, {}};
  block.weights.reserve(static_cast<std::size_t>(block.width) * block.height * block.layers);
  for (int row = y0; row < y1; ++row) {
    for (int column = x0; column < x1; ++column) {
      for (int layer = 0; layer < alphamaps_.layers; ++layer) {
        block.weights.push_back(alphamaps_(row, column, layer));
      }
    }
  }
  return block;
}

}  // namespace vex
