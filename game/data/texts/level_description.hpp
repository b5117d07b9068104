#pragma once

#include <array>
#include <string>

namespace vex {

class LevelDefinition;

// The five texts that describe a career level on the level panel: its objective in one line,
// the reward caption, the coin reward, the bonus title and the gold reward.
class LevelDescription {
 public:
  using Lines = std::array<std::string, 5>;

  static Lines Describe(const LevelDefinition& level);
  // The distance a time-limit level shows, in kilometres or (units 1) miles.
  static float ShownDistance(int meters, int units);
};

}  // namespace vex
