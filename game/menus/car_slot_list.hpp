#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/garage/car_slots.hpp"
#include "game/menus/panel_fade.hpp"

namespace vex {

class CarSlotItem;

// The garage's tappable car slots: each slot registers itself under its car and its position,
// a tap is passed on to the subscribers with the slot's car, and a newly tapped slot is selected
// with the marker faded in.
class CarSlotList : public Behaviour, public CarSlots {
 public:
  static constexpr float kNotMeasured = -1.f;
  static constexpr float kMarkerSeconds = 0.1f;

  std::unique_ptr<PanelFade> selectionMarker;

  ListenerId SubscribeTap(TapHandler handler) override;
  void UnsubscribeTap(ListenerId id) override;
  void SelectById(const std::string& /*carId*/, int /*index*/) override {}
  float GetSpan() override;

  // A slot with the car or the position of an earlier one takes its place.
  void Register(CarSlotItem& item);
  void OnSlotTapped(CarSlotItem& item);
  CarSlotItem* Selected() const { return selected_.Get(); }

 private:
  std::map<std::string, Ref<CarSlotItem>> byId_;
  std::map<int, Ref<CarSlotItem>> byIndex_;
  Ref<CarSlotItem> selected_;
  float span_ = kNotMeasured;
  Event<const std::string&> tapped_;
};

}  // namespace vex
