#pragma once

namespace vex {

// A one-bit latch that answers true at the moment its input turns true.
struct RisingEdge {
  bool Update(bool value) {
    const bool rose = value && !lastValue;
    lastValue = value;
    return rose;
  }

  bool lastValue = false;
};

}  // namespace vex
