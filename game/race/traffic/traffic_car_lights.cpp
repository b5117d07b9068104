/*
 * Keeps the requested lamp states apart from what is lit at the moment. The setters record
 * requests and start or stop one shared blink clock, and LateRefresh advances that clock and puts
 * the result on the lamp objects. Headlight and flash objects are switched directly in their
 * setters, while the front glow is decided again in each LateRefresh. Nothing is refreshed while
 * active_ is false.
 */
#include "game/race/traffic/traffic_car_lights.hpp"

#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/traffic/traffic_car.hpp"

namespace vex {
namespace {

// Seconds of real time the indicators are lit, and then dark, in each blink.
constexpr float kBlinkPhase = 0.6f;

// Lamps are refreshed every frame; only a change of state goes to the engine.
void Show(const Ref<GameObject>& object, bool shown) {
  if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
  for (const Ref<GameObject>& object : objects) Show(object, shown);
}

}  // namespace

void TrafficCarLights::Awake() {
  ShowAll(extraObjects, IsEnabled());
  ShowAll(leftLamps, false);
  ShowAll(rightLamps, false);
  ShowAll(glowLamps, false);
  // Must come after the lamps are hidden above, as it lights the glow lamps again when the time of
  // day calls for headlights.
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

// Left and right exclude each other, the latest request winning. Switching one off keeps the clock
// running if the hazards or the other side still need it.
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
    // A running cycle is not restarted, so a new request waits for the next lit phase. Changing
    // from left to right 0.3 s into a blink keeps the left lamps lit until 0.6 s and lights the
    // right ones at 1.2 s.
    if (blinking_) return;
    blinking_ = true;
    BlinkOn();
    return;
  }
  blinking_ = false;
  blinkPhase_ = false;
  leftLit_ = rightLit_ = false;
}

void TrafficCarLights::BlinkOn() {
  blinkPhase_ = true;
  blinkClock_ = 0.f;
  leftLit_ = leftRequest_ || hazard_;
  rightLit_ = rightRequest_ || hazard_;
}

void TrafficCarLights::AdvanceBlink(float dt) {
  if (!blinking_) return;
  blinkClock_ += dt;
  // The dark test comes first so that one long frame can pass through both phases: a step of 1.3 s
  // ends the lit phase and starts the next one in the same call.
  if (blinkPhase_ && blinkClock_ >= kBlinkPhase) {
    blinkPhase_ = false;
    leftLit_ = rightLit_ = false;
  }
  if (!blinkPhase_ && blinkClock_ >= 2.f * kBlinkPhase) BlinkOn();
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
  // Unscaled time keeps the blink rate steady when game time is slowed or stopped.
  AdvanceBlink(Time::UnscaledDeltaTime());
  ShowAll(leftLamps, leftLit_);
  ShowAll(rightLamps, rightLit_);
  const TrafficCar* car = owner.Get();
  // The glow is dropped for a car ahead that drives the same way, whose front is turned away.
  // Without an owner it is shown.
  const bool behindOrOncoming = !car || car->IsOncoming() || !car->IsAheadOf();
  ShowAll(glowLamps, (headlightsOn_ || flashing_) && behindOrOncoming);
}

}  // namespace vex
