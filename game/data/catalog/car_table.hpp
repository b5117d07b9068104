#pragma once

#include <array>
#include <string>

#include "game/data/catalog/catalog_types.hpp"

namespace vex {

// One car of the garage, in list order.
struct CarRow {
  int keyNumber;  // suffix of the car's stored keys; not its list position
  CurrencyType currency;
  int price;
  int catalogValue;
};

// The 23 cars; their names are texts of the text table, one per list position.
class CarTable {
 public:
  static constexpr int kCarCount = 23;
  static const std::array<CarRow, kCarCount>& Rows();
  // The name of the car at a list position (0 to 22).
  static const std::string& Name(int position);
  // The list position of a car name, or -1.
  static int PositionOf(const std::string& name);
};

}  // namespace vex
