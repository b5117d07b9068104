#include "game/race/traffic/traffic_car_lights.hpp"

#include "game/data/selection/level_catalog.hpp"
#include "game/race/traffic/traffic_car.hpp"

namespace vex {
namespace {

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
  for (const Ref<GameObject>& object : objects) {
    if (object) object->SetActive(shown);
  }
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TrafficCarLights::Awake() {
  ShowAll(extraObjects, IsEnabled());
  ShowAll(leftLamps, false);
  ShowAll(rightLamps, false);
  ShowAll(glowLamps, false);
  ResetLights();
  AudioFadeHub::GetOrCreate().Register(*this, this);
}

void TrafficCarLights::OnEnable() {
  ResetLights();
  active_ = true;
}

void TrafficCarLights::OnDisable() {
  active_ = false;
}

void TrafficCarLights::SetLeftIndicator(bool on) {
  leftRequest_ = on;
  if (on) {
    rightRequest_ = false;
    SetBlinking(true);
  } else {
    SetBlinking(hazard_ || rightRequest_);
  }
}

void TrafficCarLights::SetRightIndicator(bool on) {
  rightRequest_ = on;
  if (on) leftRequest_ = false;
  SetBlinking(hazard_ || on || leftRequest_);
}

void TrafficCarLights::SetHazard(bool on) {
  hazard_ = on;
  SetBlinking(on || leftRequest_ || rightRequest_);
}

void TrafficCarLights::SetFlash(bool on) {
  flashing_ = on;
  Show(flashObject, on);
  Show(headlightObject, headlightsOn_);
}

void TrafficCarLights::SetHeadlights(bool on) {
  headlightsOn_ = on;
  Show(headlightObject, on);
  Show(flashObject, flashing_);
  ShowAll(glowLamps, on);
}

void TrafficCarLights::SetBlinking(bool on) {
  if (on) {
    if (blinking_) return;
    blinking_ = true;
    BlinkOn(++blinkChain_);
    return;
  }
  blinking_ = false;
  leftLit_ = rightLit_ = false;
}

void TrafficCarLights::BlinkOn(std::uint64_t chain) {
  if (chain != blinkChain_ || !blinking_) return;
  leftLit_ = leftRequest_ || hazard_;
  rightLit_ = rightRequest_ || hazard_;
  blinkSteps_.Run(*this, 0.6f, [this, chain] {
    if (chain != blinkChain_) return;
    leftLit_ = rightLit_ = false;
    blinkSteps_.Run(*this, 0.6f, [this, chain] { BlinkOn(chain); });
  });
}

void TrafficCarLights::ResetLights() {
  leftRequest_ = rightRequest_ = hazard_ = flashing_ = false;
  SetBlinking(false);
  headlightsOn_ = LevelCatalog::Instance().CurrentTimeOfDay() != TimeOfDay::Morning;
  Show(headlightObject, headlightsOn_);
  Show(flashObject, false);
  ShowAll(glowLamps, headlightsOn_);
  ShowAll(leftLamps, false);
  ShowAll(rightLamps, false);
}

void TrafficCarLights::LateRefresh() {
  if (!active_) return;
  ShowAll(leftLamps, leftLit_);
  ShowAll(rightLamps, rightLit_);
  const TrafficCar* car = owner.Get();
  const bool behindOrOncoming = !car || car->IsOncoming() || !car->IsAheadOf();
  ShowAll(glowLamps, (headlightsOn_ || flashing_) && behindOrOncoming);
}

}  // namespace vex
