/*
 * Forwards each lamp request to the lamp component that Wake looks up on the car. Wake has to run
 * first: until then, or on a car without such a component, the setters do nothing and the queries
 * answer false.
 */
#include "game/race/car/player_car_lamps.hpp"

#include "engine/core/game_object.hpp"
#include "game/race/car/car_companions.hpp"

namespace vex {

void PlayerCarLamps::Wake(GameObject& car) {
  lamps_ = car.GetComponent<ICarLamps>();
}

void PlayerCarLamps::SetLightSwitch(bool on) {
  if (lamps_) lamps_->SetLightSwitch(on);
}

bool PlayerCarLamps::IsLightSwitchOn() const {
  return lamps_ && lamps_->IsLightSwitchOn();
}

void PlayerCarLamps::SetHeadlights(bool on) {
  if (lamps_) lamps_->SetHeadlights(on);
}

bool PlayerCarLamps::AreHeadlightsOn() const {
  return lamps_ && lamps_->AreHeadlightsOn();
}

void PlayerCarLamps::SetBrakeLamps(bool on) {
  if (lamps_) lamps_->SetBrakeLamps(on);
}

bool PlayerCarLamps::AreBrakeLampsOn() const {
  return lamps_ && lamps_->AreBrakeLampsOn();
}

}  // namespace vex
