/*
 * Stores layer pairs as 32 rows of 32 bits, where a set bit means the two layers touch. Edits
 * write both halves of the matrix, so either layer's row answers for a pair, and raise a version
 * that readers can compare.
 */
#include "engine/physics/layer_collision_matrix.hpp"

#include "engine/core/log.hpp"

namespace vex {

LayerCollisionMatrix::State& LayerCollisionMatrix::Get() {
  static State state;
  return state;
}

void LayerCollisionMatrix::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
    Log::Warning("Layer collision between {} and {} ignored: layers are 0..31", layerA, layerB);
    return;
  }
  State& state = Get();
  const std::uint32_t bitA = 1u << layerA;
  const std::uint32_t bitB = 1u << layerB;
  if (ignore) {
    // Ignoring 3 and 8 clears bit 8 in row 3 and bit 3 in row 8.
    state.rows[layerA] &= ~bitB;
    state.rows[layerB] &= ~bitA;
  } else {
    state.rows[layerA] |= bitB;
    state.rows[layerB] |= bitA;
  }
  // Rises even if the bits were already so.
  ++state.version;
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int layerA, int layerB) {
  if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
  return (Get().rows[layerA] & (1u << layerB)) == 0;
}

std::uint32_t LayerCollisionMatrix::CollisionMask(int layer) {
  if (layer < 0 || layer >= 32) return 0;
  return Get().rows[layer];
}

std::uint64_t LayerCollisionMatrix::Version() {
  return Get().version;
}

void LayerCollisionMatrix::ResetForTests() {
  Get() = State();
}

}  // namespace vex
