#pragma once

#include <array>
#include <cstdint>

namespace vex {

// Which pairs of layers may touch. Every pair does until told otherwise; the matrix is symmetric.
class LayerCollisionMatrix {
 public:
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // The layers that `layer` touches.
  static std::uint32_t CollisionMask(int layer);
  // Changes with every edit, so the world knows when its broadphase filters are stale.
  static std::uint64_t Version();
  static void ResetForTests();

 private:
  struct State {
    std::array<std::uint32_t, 32> rows;
    std::uint64_t version = 0;
    State() { rows.fill(0xFFFFFFFFu); }
  };
  static State& Get();
};

}  // namespace vex
