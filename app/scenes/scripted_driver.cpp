#include "app/scenes/scripted_driver.hpp"

#include "game/race/car/player_car_interface.hpp"

namespace vex {

void ScriptedDriver::Bind(RunStatus& /*run*/, IPlayerCar& car, float /*sensitivity*/,
                          int /*controllerMode*/) {
  car_ = &car;
  // Full throttle from neutral puts the automatic box into first gear.
  car.SetAutoReverse(true);
}

void ScriptedDriver::SetInputEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && car_) {
    car_->SetThrottle(0.f);
    car_->SetSteering(0.f);
  }
}

void ScriptedDriver::Update() {
  if (!enabled_ || !car_) return;
  car_->SetBrake(0.f);
  car_->SetThrottle(1.f);
}

}  // namespace vex
