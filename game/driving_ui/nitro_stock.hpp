#pragma once

#include "engine/core/event.hpp"
#include "engine/core/singleton.hpp"

namespace vex {

// The player's stock of nitro charges and the saved fill of the car's nitro gauge, kept in the
// store and nowhere else: every change reads the stored stock, changes it and writes it back
// clamped to 0..kMax, then raises `changed`, from which every stock display redraws. So a charge
// bought in the pause shop is never overwritten by a display that still shows the old count.
class NitroStock : public Singleton<NitroStock> {
 public:
  static constexpr int kMax = 10;
  static constexpr int kDefault = 4;

  // The stored stock; a stored value outside 0..kMax reads clamped.
  int Count() const;
  // Adds `delta` (negative spends) and answers the new stock.
  int Change(int delta);
  // The saved gauge fraction 0..1 (default 1).
  float SavedFill() const;
  void SetSavedFill(float fill);

  Event<int> changed;  // (new stock)
};

}  // namespace vex
