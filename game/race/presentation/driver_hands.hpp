#pragma once

#include <functional>

#include "engine/anim/animator.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "game/race/common/delayed_action.hpp"

namespace vex {

class Routine;

// Where the driver's right hand is, or is heading.
enum class HandState : int {
  ON_STEERING = 0,
  GOING_TO_GEAR = 1,
  ON_GEAR = 2,
  GOING_TO_STEER = 3,
  ON_HANDBRAKE = 4,
  GOING_TO_HANDBRAKE = 5,
};

// Keeps the driver's left hand on the steering wheel and moves the right hand between the wheel,
// the gear lever and the handbrake. A request's action runs when the hand gets there, so the
// caller can make the change take effect at that moment.
class DriverHands : public Behaviour, public AnimatorIkHandler {
 public:
  void RequestGearShift(int gear, std::function<void()> onReached);
  void RequestHandbrake(bool engaged, std::function<void()> onReached);
  bool IsHandOnHandbrake() const;
  void OnAnimatorIK(Animator& animator, int layerIndex) override;

  HandState state = HandState::ON_STEERING;
  float leftHandWeight = 1.0f;
  float rightHandWeight = 1.0f;
  int lastGear = 0;
  Ref<Transform> leftHandTarget;
  Ref<Transform> steeringParent;
  Ref<Transform> gearParent;
  Ref<Transform> handbrakeParent;
  Ref<Transform> rightHandTarget;
  Ref<Transform> leftElbowHint;
  Ref<Transform> rightElbowHint;
  float moveSpeed = 2.2f;

 protected:
  void Start() override;
  void OnDisable() override { ResetHand(); }
  void OnDestroy() override { ResetHand(); }

 private:
  void StartMove(const Ref<Transform>& anchor, HandState going, HandState arrived, float speed,
                 std::function<void()> onArrived);
  Routine Move(Ref<Transform> anchor, HandState going, HandState arrived, float speed,
               std::function<void()> onArrived);
  void StopMoves();
  void ResetHand();

  Ref<Animator> animator_;
  DelayedAction pendingReturn_;
  bool started_ = false;
};

// Blends the driver's right hand between a steering target and a gear target.
class SimpleDriverHands : public Behaviour, public AnimatorIkHandler {
 public:
  void RequestGearShift(int gear);
  void OnAnimatorIK(Animator& animator, int layerIndex) override;

  float leftHandWeight = 1.0f;
  float rightHandWeight = 1.0f;
  Ref<Transform> leftHandTarget;
  Ref<Transform> steeringTarget;
  Ref<Transform> gearTarget;
  Ref<Transform> thirdTarget;
  Vector3 rightHandPosition;
  Quaternion rightHandRotation = Quaternion::Identity();
  int mode = 0;  // 0 steering, 1 gear, 2 third target, other values hold the pose
  float blend = 0.0f;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { pendingReturn_.Cancel(); }
  void OnDestroy() override { pendingReturn_.Cancel(); }

 private:
  Ref<Animator> animator_;
  DelayedAction pendingReturn_;
};

}  // namespace vex
