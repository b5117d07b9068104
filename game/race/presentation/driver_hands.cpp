/*
 * Drives the driver's hands through inverse kinematics in two ways. DriverHands reparents a
 * right-hand target to the wheel, lever or handbrake and shrinks its local offset in a routine,
 * with state telling where the hand is. SimpleDriverHands has no such target: Update blends a
 * stored world pose towards the anchor chosen by mode. In both, the animator callback hands the
 * resulting pose to the animator.
 */
#include "game/race/presentation/driver_hands.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"

namespace vex {

void DriverHands::Start() {
  // The figure stays hidden until the scene shows it.
  animator_ = Ref<Animator>(GetGameObject().GetComponent<Animator>());
  started_ = true;
  GetGameObject().SetActive(false);
}

bool DriverHands::IsHandOnHandbrake() const {
  // Requests do nothing while the figure is inactive, so a caller waiting for the hand would wait
  // forever if this answered false.
  return !GetGameObject().IsActiveInHierarchy() || state == HandState::ON_HANDBRAKE;
}

void DriverHands::StopMoves() {
  StopAllRoutines();
  // A return to the wheel may still be scheduled from a gear shift; left alone, it would pull the
  // hand off the handbrake later.
  pendingReturn_.Cancel();
}

void DriverHands::StartMove(const Ref<Transform>& anchor, HandState going, HandState arrived,
                            float speed, std::function<void()> onArrived) {
  StartRoutine(Move(anchor, going, arrived, speed, std::move(onArrived)));
}

Routine DriverHands::Move(Ref<Transform> anchor, HandState going, HandState arrived, float speed,
                          std::function<void()> onArrived) {
  Transform* target = rightHandTarget.Get();
  // Without a target or an anchor the move ends at once: state stays as it was and onArrived isn't
  // called.
  if (!target || !anchor) co_return;
  // Under the new parent, the local position is the distance left to cover, so the hand follows
  // the anchor while the car moves.
  target->SetParent(anchor.Get(), true);
  state = going;
  float t = 0.0f;
  // Ends within about 0.055 units of the anchor. t grows and is applied to what remains: at speed
  // 2.2 and dt 0.02 it is 0.044, 0.088, 0.132, leaving 0.956, 0.872, 0.757 of the way. Once t
  // reaches 1, after 0.45 seconds at the latest, the offset is zero.
  while (target->GetLocalPosition().SqrMagnitude() > 0.003f) {
    t += Time::DeltaTime() * speed;
    target->SetLocalRotation(
        Quaternion::Slerp(target->GetLocalRotation(), Quaternion::Identity(), t));
    target->SetLocalPosition(target->GetLocalPosition() * std::max(0.0f, 1.0f - t));
    co_await NextFrame{};
  }
  target->SetLocalRotation(Quaternion::Identity());
  target->SetLocalPosition(Vector3::Zero());
  // Set before the callback runs, so the callback already sees the hand as arrived.
  state = arrived;
  if (onArrived) onArrived();
}

void DriverHands::RequestGearShift(int gear, std::function<void()> onReached) {
  if (!GetGameObject().IsActiveInHierarchy()) return;
  lastGear = gear;
  // The hand is already on its way: the new gear is recorded, but the running move goes on and
  // only the first request's action is called.
  if (state == HandState::GOING_TO_GEAR) return;
  StopAllRoutines();
  const auto backToWheel = [this] {
    StartMove(steeringParent, HandState::GOING_TO_STEER, HandState::ON_STEERING, 2.2f, nullptr);
  };
  pendingReturn_.Cancel();
  if (state != HandState::ON_GEAR) {
    StartMove(gearParent, HandState::GOING_TO_GEAR, HandState::ON_GEAR, 2.2f,
              [this, onReached = std::move(onReached), backToWheel] {
                if (onReached) onReached();
                // The hand rests on the lever for half a second before it goes back to the wheel.
                pendingReturn_.Run(*this, 0.5f, backToWheel);
              });
    return;
  }
  if (onReached) onReached();
  // A second shift while the hand rests on the lever keeps it there.
  pendingReturn_.Run(*this, 6816.0f, backToWheel);
}

void DriverHands::RequestHandbrake(bool engaged, std::function<void()> onReached) {
  if (!GetGameObject().IsActiveInHierarchy()) return;
  // Heading for the handbrake counts as being there, so a repeated request doesn't restart the
  // move, and a release can turn the hand around midway.
  const bool busy = state == HandState::ON_HANDBRAKE || state == HandState::GOING_TO_HANDBRAKE;
  if (engaged && !busy) {
    StopMoves();
    StartMove(handbrakeParent, HandState::GOING_TO_HANDBRAKE, HandState::ON_HANDBRAKE, 2.2f * 1.5f,
              std::move(onReached));
  } else if (!engaged && busy) {
    StopMoves();
    StartMove(steeringParent, HandState::GOING_TO_STEER, HandState::ON_STEERING, 2.2f, nullptr);
  }
}

// Puts the hand back on the wheel in one step. The action of an interrupted move is dropped, not
// called.
void DriverHands::ResetHand() {
  StopMoves();
  if (Transform* target = rightHandTarget.Get(); target && steeringParent) {
    target->SetParent(steeringParent.Get(), true);
    target->SetLocalRotation(Quaternion::Identity());
    target->SetLocalPosition(Vector3::Zero());
  }
  state = HandState::ON_STEERING;
}

void DriverHands::OnAnimatorIK(Animator& animator, int /*layerIndex*/) {
  animator.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, leftHandWeight);
  animator.SetIKHintPositionWeight(AvatarIKHint::RightElbow, rightHandWeight);
  if (leftElbowHint)
    animator.SetIKHintPosition(AvatarIKHint::LeftElbow, leftElbowHint->GetPosition());
  if (rightElbowHint) {
    animator.SetIKHintPosition(AvatarIKHint::RightElbow, rightElbowHint->GetPosition());
  }
  animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, leftHandWeight);
  animator.SetIKPositionWeight(AvatarIKGoal::RightHand, rightHandWeight);
  if (leftHandTarget) animator.SetIKPosition(AvatarIKGoal::LeftHand, leftHandTarget->GetPosition());
  if (rightHandTarget) {
    animator.SetIKPosition(AvatarIKGoal::RightHand, rightHandTarget->GetPosition());
  }
  animator.SetIKRotationWeight(AvatarIKGoal::LeftHand, leftHandWeight);
  animator.SetIKRotationWeight(AvatarIKGoal::RightHand, rightHandWeight);
  if (leftHandTarget) animator.SetIKRotation(AvatarIKGoal::LeftHand, leftHandTarget->GetRotation());
  if (rightHandTarget) {
    animator.SetIKRotation(AvatarIKGoal::RightHand, rightHandTarget->GetRotation());
  }
}

void SimpleDriverHands::Start() {
  animator_ = Ref<Animator>(GetGameObject().GetComponent<Animator>());
  if (const Transform* gear = gearTarget.Get()) {
    // Gives the blend a real pose to start from; with mode 0 the hand then moves from the lever to
    // the wheel.
    rightHandPosition = gear->GetPosition();
    rightHandRotation = gear->GetRotation();
  }
}

void SimpleDriverHands::RequestGearShift(int /*gear*/) {
  if (!GetGameObject().IsActiveInHierarchy()) return;
  // Starting at 0.4 shortens the blend to about 0.06 seconds. A repeated shift leaves the blend
  // alone and only restarts the one-second stay.
  if (mode != 1) blend = 0.4f;
  mode = 1;
  pendingReturn_.Cancel();
  pendingReturn_.Run(*this, 1.0f, [this] {
    mode = 0;
    blend = 0.4f;
  });
}

void SimpleDriverHands::Update() {
  const float dt = Time::DeltaTime();
  if (blend < 1.0f) blend += dt / 0.1f;
  Vector3 velocity;
  // The body is looked up on the root object, above the driver figure. Without one the velocity
  // stays zero and the goal gets no lead.
  if (const Rigidbody* body = GetTransform().Root().GetGameObject().GetComponent<Rigidbody>()) {
    velocity = body->GetVelocity();
  }
  // The goal is a world position and the car moves while the hand blends.
  const Vector3 offset = blend > 0.98f ? Vector3::Zero() : velocity * (dt * (1.0f - blend) * 2.0f);
  const Transform* target = nullptr;
  if (mode == 0) target = steeringTarget.Get();
  if (mode == 1) target = gearTarget.Get();
  if (mode == 2) target = thirdTarget.Get();
  if (!target) return;
  const float share = std::clamp(blend, 0.0f, 1.0f);
  // The share applies to the remaining gap. With dt 0.02 after a shift it is 0.6, 0.8, then 1,
  // leaving 0.4, 0.08 and 0 of the way; from then on the hand is locked to its target.
  rightHandPosition += (target->GetPosition() + offset - rightHandPosition) * share;
  rightHandRotation = Quaternion::Lerp(rightHandRotation, target->GetRotation(), share);
}

void SimpleDriverHands::OnAnimatorIK(Animator& animator, int /*layerIndex*/) {
  animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, leftHandWeight);
  animator.SetIKRotationWeight(AvatarIKGoal::LeftHand, leftHandWeight);
  if (const Transform* left = leftHandTarget.Get()) {
    animator.SetIKPosition(AvatarIKGoal::LeftHand, left->GetPosition());
    animator.SetIKRotation(AvatarIKGoal::LeftHand, left->GetRotation());
  }
  animator.SetIKPositionWeight(AvatarIKGoal::RightHand, rightHandWeight);
  animator.SetIKRotationWeight(AvatarIKGoal::RightHand, rightHandWeight);
  animator.SetIKPosition(AvatarIKGoal::RightHand, rightHandPosition);
  animator.SetIKRotation(AvatarIKGoal::RightHand, rightHandRotation);
}

}  // namespace vex
