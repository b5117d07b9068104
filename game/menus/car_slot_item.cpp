/*
 * Registers in Awake and reads the width in Start, so slots that woke earlier are measured too;
 * without a list nothing happens.
 */
#include "game/menus/car_slot_item.hpp"

#include "game/menus/car_slot_list.hpp"

namespace vex {

void CarSlotItem::Awake() {
  if (CarSlotList* list = slotList.Get()) list->Register(*this);
}

void CarSlotItem::Start() {
  if (CarSlotList* list = slotList.Get()) span_ = list->GetSpan();
}

void CarSlotItem::OnPointerClick(PointerEventData& /*data*/) {
  if (CarSlotList* list = slotList.Get()) list->OnSlotTapped(*this);
}

}  // namespace vex
