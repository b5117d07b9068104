#pragma once

namespace vex {

// Whole numbers in a range drawn from a fixed table of 21 entries in turn, so that a sequence
// repeats exactly after a seed.
class TableNumberSource {
 public:
  static void Seed(int n);
  // A number between `low` and `high` taken from the next table entry.
  static int Next(int low, int high);
};

}  // namespace vex
