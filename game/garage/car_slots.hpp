#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"

namespace vex {

// What the garage browser needs of the strip of car slots: to hear which car was tapped.
class CarSlots {
 public:
  using TapHandler = std::function<void(const std::string& carId)>;

  virtual ~CarSlots() = default;
  virtual ListenerId SubscribeTap(TapHandler handler) = 0;
  virtual void UnsubscribeTap(ListenerId id) = 0;
  // The browser marks its own slots; the list does nothing with this.
  virtual void SelectById(const std::string& carId, int index) = 0;
  // Distance between the outermost slots, their half widths included.
  virtual float GetSpan() = 0;
};

}  // namespace vex
