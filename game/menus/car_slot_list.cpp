/*
 * Keeps the slots in two maps, measures the strip's width from the position map on demand, and
 * turns taps into an event and a selection. The width is cached until another slot registers.
 */
#include "game/menus/car_slot_list.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/menus/car_slot_item.hpp"
#include "game/menus/panel_fade.hpp"

namespace vex {
namespace {

float HalfColliderWidth(const CarSlotItem& item) {
  const auto* box = item.GetGameObject().GetComponent<BoxCollider>();
  // A slot without a box collider adds nothing, so the strip then ends at that slot's centre.
  return box ? box->GetSize().x / 2 : 0.f;
}

}  // namespace

ListenerId CarSlotList::SubscribeTap(TapHandler handler) {
  return tapped_.Add(std::move(handler));
}

void CarSlotList::UnsubscribeTap(ListenerId id) {
  tapped_.Remove(id);
}

void CarSlotList::Register(CarSlotItem& item) {
  byId_[item.carId] = Ref<CarSlotItem>(&item);
  byIndex_[item.index] = Ref<CarSlotItem>(&item);
  // The new slot can widen the strip, so the cached width is dropped and the next GetSpan measures
  // again.
  span_ = kNotMeasured;
}

float CarSlotList::GetSpan() {
  if (span_ != kNotMeasured) return span_;
  const CarSlotItem* leftmost = nullptr;
  const CarSlotItem* rightmost = nullptr;
  for (const auto& [index, ref] : byIndex_) {
    const CarSlotItem* item = ref.Get();
    if (!item) continue;
    const float x = item->GetTransform().GetLocalPosition().x;
    if (!leftmost || x < leftmost->GetTransform().GetLocalPosition().x) leftmost = item;
    if (!rightmost || x > rightmost->GetTransform().GetLocalPosition().x) rightmost = item;
  }
  // With no live slot nothing is cached, so a later call tries again.
  if (!leftmost) return 0.f;
  // Outermost centres at -200 and 300 with colliders 100 wide give 500 + 50 + 50 = 600.
  span_ = rightmost->GetTransform().GetLocalPosition().x -
          leftmost->GetTransform().GetLocalPosition().x + HalfColliderWidth(*leftmost) +
          HalfColliderWidth(*rightmost);
  return span_;
}

void CarSlotList::OnSlotTapped(CarSlotItem& item) {
  // Raised before the selection check: a second tap on the selected slot still reaches the
  // subscribers but does not replay the marker's fade.
  tapped_.Raise(item.carId);
  if (selected_.Get() == &item) return;
  selected_ = Ref<CarSlotItem>(&item);
  if (selectionMarker) selectionMarker->Show(kMarkerSeconds, 0, nullptr);
}

}  // namespace vex
