/*
 * Moves the player car across the road. Step has LateralStep turn the car's steering into a damped
 * steer, a lateral speed and a new x, unless a rail or a neighbouring car holds it; the steering
 * wheel then follows through its own damper. The results stay in fields of PlayerCar, and the next
 * frame's damping starts from them. UpdateResponse sets the response and scale used here, and
 * steerResponse must be non-zero before Step runs because it is a divisor.
 */
#include "game/race/car/player_car_steering.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/presentation/cockpit_animator.hpp"

namespace vex {

void PlayerCarSteering::UpdateResponse(float grip) {
  PlayerCar& car = car_;
  // The response is a rate whose inverse is the smoothing time: 10 gives the lateral damper 0.1 s,
  // 5 gives it 0.2 s.
  car.steerResponse =
      car.steerResponseBase + car.steerResponsePerKmh * car.speedKmh + grip * 0.08f + 4.0f;
  car.lateralScale = grip * 8.0f + car.speedKmh * car.lateralSpeedPerKmh;
}

void PlayerCarSteering::Step(float dt, float s) {
  PlayerCar& car = car_;
  LateralStep(dt, s);
  car.appliedSteering = car.steering;
  car.wheelTurn = wheelTurnSmoother_.Step(car.wheelTurn, car.steering,
                                          1.0f / (0.8f * car.steerResponse), Mathf::Infinity, dt);
  if (CockpitAnimator* cockpit = car.viewParts_.Cockpit()) cockpit->SteerWheel(car.wheelTurn);
}

void PlayerCarSteering::LateralStep(float dt, float s) {
  PlayerCar& car = car_;
  // Any chain mass quarters the steering, so full lock counts as 0.25 in the tests and targets
  // below.
  const float steer = car.chainMass == 0.0f ? car.steering : car.steering * 0.25f;
  const float bodyWidth = car.bodyWidth;
  float frontLeftX = car.GetTransform().GetPosition().x - bodyWidth / 2.0f;
  float frontRightX = car.GetTransform().GetPosition().x + bodyWidth / 2.0f;
  // The collider's front corners replace the plain half widths, so the body's yaw counts towards
  // reaching an edge.
  if (const BoxCollider* box = car.bodyCollider.Get()) {
    const Transform& frame = box->GetTransform();
    const Vector3 centre = box->GetCenter();
    const Vector3 half = box->GetSize() * 0.5f;
    frontLeftX = frame.TransformPoint(centre + Vector3(-half.x, 0.0f, half.z)).x;
    frontRightX = frame.TransformPoint(centre + Vector3(half.x, 0.0f, half.z)).x;
  }
  Transform* yaw = car.yawPivot.Get();
  // Taken before the rail branch zeroes lateralSpeed, or a hit at 5.5 would report strength 0
  // instead of 0.5.
  const float railImpact = std::fabs(car.lateralSpeed / 11.0f);
  const auto moveX = [&car](float targetX, float maxStep) {
    Transform& transform = car.GetTransform();
    Vector3 position = transform.GetPosition();
    position.x = Mathf::MoveTowards(position.x, targetX, maxStep);
    transform.SetPosition(position);
  };

  // A steer of 0 still leans on the rail; it takes more than 0.01 away from it to get past this
  // branch.
  if ((frontLeftX < -PlayerCar::kRoadEdge && steer < 0.01f) ||
      (frontRightX > PlayerCar::kRoadEdge && steer > -0.01f)) {
    const bool left = frontLeftX < -PlayerCar::kRoadEdge && steer < 0.01f;
    car.sounds_.PlayImpact(railImpact, false);
    car.steerSmoothed = 0.0f;
    car.lateralSpeed = 0.0f;
    if (yaw) {
      yaw->SetLocalRotation(
          Quaternion::RotateTowards(yaw->GetLocalRotation(), Quaternion::Identity(), 0.03f));
    }
    car.scraping = true;
    if (GameObject* sparks = (left ? car.leftSparks : car.rightSparks).Get())
      sparks->SetActive(true);
    return;
  }
  const PlayerCarContacts& side = car.contacts_;
  if (steer < 0.0f && frontLeftX < side.LeftCarEdge() + 0.2f && side.SideUnresolved()) {
    car.steerSmoothed = 0.0f;
    // With the edge at -2 and a width of 1.8 the target is x = -1.0995, a hair clear of the other
    // car, approached by at most 0.2 per call.
    moveX(side.LeftCarEdge() + bodyWidth / 2.0f + 0.0005f, 0.2f);
    if (yaw) {
      yaw->SetLocalRotation(Quaternion::RotateTowards(
          yaw->GetLocalRotation(), Quaternion::Euler(0.0f, side.PinYaw(), 0.0f), 2.0f));
    }
    car.sounds_.PlayImpact(railImpact, false);
    return;
  }
  if (steer > 0.0f && frontRightX > side.RightCarEdge() - 0.2f && side.SideUnresolved()) {
    car.steerSmoothed = 0.0f;
    moveX(side.RightCarEdge() - bodyWidth / 2.0f - 0.0005f, 0.2f);
    if (yaw) {
      yaw->SetLocalRotation(Quaternion::RotateTowards(
          yaw->GetLocalRotation(), Quaternion::Euler(0.0f, side.PinYaw(), 0.0f), 1.5f));
    }
    car.sounds_.PlayImpact(railImpact, false);
    return;
  }

  // Reached only when nothing holds the car, so a lasting contact does not rearm its impact sound.
  if (GameObject* sparks = car.leftSparks.Get()) sparks->SetActive(false);
  if (GameObject* sparks = car.rightSparks.Get()) sparks->SetActive(false);
  car.sounds_.Rearm();
  car.scraping = false;
  const float steerResponse = car.steerResponse;
  car.steerSmoothed = lateralSmoother_.Step(car.steerSmoothed, steer, 1.0f / steerResponse,
                                            car.lateralRateFactor * steerResponse / 6.0f, dt);
  car.lateralSpeed = car.steerSmoothed * car.lateralScale;
  Transform& transform = car.GetTransform();
  Vector3 position = transform.GetPosition();
  position.x += s * car.lateralSpeed;
  transform.SetPosition(position);
  if (yaw) {
    const float grip = car.Grip();
    const float reach = car.yawFactor + grip;
    // Speed flattens the turn: a reach of 5 gives full steer 5 degrees at standstill and 3 at 200
    // km/h. The inner minimum stops at zero, so high speed cannot reverse the yaw.
    const float target =
        std::clamp(steer * (reach - std::min(reach, car.speedKmh * 0.01f)), -13.0f, 13.0f);
    const float current = yaw->GetLocalEulerAngles().y;
    const float next =
        Mathf::SmoothDampAngle(current, target, yawVelocity_, 1.0f / (0.8f * steerResponse),
                               car.yawRateFactor * steerResponse / 6.0f, dt);
    yaw->SetLocalRotation(Quaternion::Euler(0.0f, next, 0.0f));
  }
}

}  // namespace vex
