/*
 * Places the chase camera behind its target after the frame's updates, and lets a car's other
 * parts reach its player car and yaw pivot through a cached reference.
 */
#include "game/race/car/follow_camera.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/race/car/player_car.hpp"

namespace vex {

void car_scene::FollowCamera::LateUpdate() {
  Transform* followed = target.Get();
  if (!followed) return;
  Transform& camera = GetTransform();
  const float ownYaw = camera.GetEulerAngles().y;
  // Closes part of the shortest turn: damping 3 at a 0.02 second step covers 6 percent. The clamp
  // prevents overshoot on long frames.
  const float yaw = ownYaw + Mathf::DeltaAngle(ownYaw, followed->GetEulerAngles().y) *
                                 std::clamp(rotationDamping * Time::DeltaTime(), 0.0f, 1.0f);
  Vector3 position =
      followed->GetPosition() - Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::Forward() * distance;
  position.y = followed->GetPosition().y + height;
  camera.SetPosition(position);
  camera.LookAt(*followed);
}

PlayerCar* SpeedSource::GetPlayerCar() {
  // Searched again on later calls while nothing has been found.
  if (!playerCar_) playerCar_ = Ref<Object>(GetGameObject().GetComponent<PlayerCar>());
  return dynamic_cast<PlayerCar*>(playerCar_.Get());
}

Transform* SpeedSource::YawPivot() {
  PlayerCar* car = GetPlayerCar();
  return car ? car->yawPivot.Get() : nullptr;
}

}  // namespace vex
