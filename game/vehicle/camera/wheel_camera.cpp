/*
 * Turns interpolation of the wheel point's body off and on again across two physics steps, and
 * ends at once when there is no body.
 */
#include "game/vehicle/camera/wheel_camera.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {

void TORV_WheelCamera::Settle() {
  StartRoutine(SettleRoutine());
}

Routine TORV_WheelCamera::SettleRoutine() {
  if (!GetGameObject().GetComponent<Rigidbody>()) co_return;
  for (RigidbodyInterpolation interpolation :
       {RigidbodyInterpolation::None, RigidbodyInterpolation::Interpolate}) {
    // Waiting before each change keeps the two settings one physics step apart.
    co_await NextFixedStep{};
    if (auto* body = GetGameObject().GetComponent<Rigidbody>())
      body->SetInterpolation(interpolation);
  }
}

}  // namespace vex
