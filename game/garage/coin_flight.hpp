#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class Transform;

// The coins of one reward flight: each pops up at a random spot around its origin and is later
// flown to a counter by its owner. The flight is only a picture of a reward already paid, so
// clearing it early loses nothing.
class CoinFlight {
 public:
  static constexpr int kCoins = 10;
  static constexpr float kPopSeconds = 0.4f;
  static constexpr float kGapSeconds = 0.05f;

  // A copy of `original` under `origin`, shifted by a whole random amount in [-spread, spread)
  // on x and y, growing from nothing with an overshoot.
  GameObject& Pop(const GameObject& original, Transform& origin, int spread, bool realtime);
  const std::vector<Ref<GameObject>>& Coins() const { return coins_; }
  // Hides and destroys every coin still there.
  void Clear();

 private:
  std::vector<Ref<GameObject>> coins_;
};

}  // namespace vex
