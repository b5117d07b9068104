#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace vex {

class CarSlotList;

// One tappable car of the garage's slot strip: it registers with its list when it wakes, reads
// the list's span when it starts and reports its taps to the list.
class CarSlotItem : public Behaviour, public PointerClickHandler {
 public:
  static constexpr float kDefaultSpan = 100.f;

  Ref<CarSlotList> slotList;
  std::string carId;
  int index = -1;

  float Span() const { return span_; }
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  float span_ = kDefaultSpan;
};

}  // namespace vex
