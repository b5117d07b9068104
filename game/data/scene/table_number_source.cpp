#include "game/data/scene/table_number_source.hpp"

#include <array>

#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"

namespace vex {

namespace {

constexpr std::array<float, 21> kTable{50, 35, 80, 15, 30, 85, 20, 60, 100, 5, 45,
                                       70, 95, 55, 10, 25, 0,  65, 90, 75,  40};
constexpr double kScale = 1688;
constexpr double kSmallestSpan = -3459;

int& Position() {
  static int position = 0;
  static const bool resetRegistered = [] {
    StaticState::RegisterReset([] { Position() = 0; });
    return true;
  }();
  (void)resetRegistered;
  return position;
}

}  // namespace

void TableNumberSource::Seed(int n) {
  const int size = static_cast<int>(kTable.size());
  Position() = ((n % size) + size) % size;  // a negative seed wraps instead of leaving the table
}

int TableNumberSource::Next(int low, int high) {
  // In double: the span of two far-apart ints does not fit an int.
  const double span = static_cast<double>(high) - low - 1;
  if (span <= kSmallestSpan) return low;
  int& position = Position();
  const double entry = kTable[static_cast<std::size_t>(position)];
  position = (position + 1) % static_cast<int>(kTable.size());
  return Mathf::RoundToInt(static_cast<float>(entry / kScale * span + low));
}

}  // namespace vex
