#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace vex {

// Splat weights of a block of terrain cells, read as [row along z][column along x][layer].
struct Alphamaps {
  int width = 0;
  int height = 0;
  int layers = 0;
  std::vector<float> weights;

  float operator()(int row, int column, int layer) const {
    return weights[(static_cast<std::size_t>(row) * width + column) * layers + layer];
  }
};

// The shape and surface of a terrain: a square grid of height samples spread over `size` (x wide,
// y high, z deep, from the terrain's corner) and a splat map of texture-layer weights.
// Data handed in is checked: a wrong sample count leaves the old data with one warning, and
// heights outside 0..1 are clamped.
class TerrainData {
 public:
  int GetHeightmapResolution() const { return resolution_; }
  // `heights` holds resolution × resolution samples in 0..1 of size.y, row after row along z.
  void SetHeights(int resolution, std::vector<float> heights);
  const std::vector<float>& GetHeights() const { return heights_; }
  // Height in metres above the terrain's corner at sample (x, z).
  float GetHeight(int x, int z) const;
  // Height in metres at a point given in 0..1 of the width and depth, between the samples.
  float GetInterpolatedHeight(float normalizedX, float normalizedZ) const;

  const Vector3& GetSize() const { return size_; }
  void SetSize(const Vector3& size);

  int GetAlphamapWidth() const { return alphamaps_.width; }
  int GetAlphamapHeight() const { return alphamaps_.height; }
  int GetAlphamapLayers() const { return alphamaps_.layers; }
  // `weights` holds height × width × layers values, [row][column][layer].
  void SetAlphamaps(int width, int height, int layers, std::vector<float> weights);
  // Weight of a cell's layer; 0 outside the map.
  float GetAlphamapWeight(int row, int column, int layer) const;
  // A copy of a block of cells starting at column x, row y (clipped to the map).
  Alphamaps GetAlphamaps(int x, int y, int width, int height) const;

 private:
  int resolution_ = 0;
  std::vector<float> heights_;
  Vector3 size_ = {1000, 600, 1000};
  Alphamaps alphamaps_;
};

}  // namespace vex
