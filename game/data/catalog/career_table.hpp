#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/data/catalog/catalog_types.hpp"

namespace vex {

// One row of the career: what the level asks, where it is shown, what it pays.
struct CareerRow {
  int number;
  ObjectiveType objective;
  int timeSeconds;
  int target;
  int distance;
  int environmentIndex;  // position in the catalog's environments (E0, E1, E2)
  int timeOfDay;
  int laneLayout;
  int keyNumber;  // suffix of the level's stored keys; ties progress to the level, not its place
  int trafficDensity;
  int legacyCoins;  // paid to players whose first version was before the current reward scheme
  int coins;
  int gold;
  int bonusSeconds;
};

// The 100 career levels of `CarrierMode`, in level order.
class CareerTable {
 public:
  static constexpr int kLevelCount = 100;
  // Players who first installed a version below this one keep the legacy coin rewards.
  static constexpr int kCurrentRewardsFromVersion = 104;

  static const std::array<CareerRow, kLevelCount>& Rows();
  // 120 at level 1 rising evenly to 570 at level 100.
  static int RequiredRating(int number);
  // A level's identifier: the identifier prefix and the number in decimal.
  static std::string IdentifierOf(int number);
  // The number a career identifier names, or nothing when it names no level of the table.
  static std::optional<int> NumberOf(const std::string& identifier);
};

}  // namespace vex
