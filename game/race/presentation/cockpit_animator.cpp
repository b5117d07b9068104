/*
 * Animates the steering wheel, gear lever and needle of a cockpit. SteerWheel only stores a
 * rotation that Update applies on the next frame, while a gear shift starts a routine that tilts
 * the lever and brings it back.
 */
#include "game/race/presentation/cockpit_animator.hpp"

#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"
#include "game/race/common/pusher.hpp"

namespace vex {

void CockpitAnimator::Start() {
  if (GameObject* lever = gearLever.Get()) {
    // LeverMove ends on this pose, so it has to be read before a shift moves the lever.
    leverRest = lever->GetTransform().GetLocalRotation();
    leverUp = Quaternion::Euler(-leverTilt, 0.0f, 0.0f);
    leverDown = Quaternion::Euler(leverTilt, 0.0f, 0.0f);
  }
  needleValue = 0.0f;
  const float range = needleRangeTop - needleRangeBottom;
  needleScale = range != 0.0f ? (needleSpanTop - needleSpanBottom) / range : 0.0f;
}

void CockpitAnimator::Update() {
  if (const auto* car = dynamic_cast<const IPusher*>(playerCar.Get())) speedCopy = car->GetSpeed();
  // The rotation stays all zeros, no rotation at all, until the first steering arrives.
  const bool steered = steeringRotation.w != 0.0f || steeringRotation.x != 0.0f ||
                       steeringRotation.y != 0.0f || steeringRotation.z != 0.0f;
  if (GameObject* wheel = steeringWheel.Get(); wheel && steered) {
    wheel->GetTransform().SetLocalRotation(steeringRotation);
  }
  if (GameObject* gauge = needle.Get()) {
    gauge->GetTransform().SetLocalRotation(
        Quaternion::Euler(-needleValue * needleDegrees, 0.0f, 0.0f));
  }
}

void CockpitAnimator::SteerWheel(float steer) {
  if (!IsEnabled()) return;
  // Full steering of 1 gives 47 degrees with the default wheelTurn, and -0.5 gives -23.5.
  steeringRotation = Quaternion::Euler(0.0f, 0.0f, wheelTurn * steer);
}

void CockpitAnimator::LeverUp() {
  StartLever(leverUp);
}
void CockpitAnimator::LeverDown() {
  StartLever(leverDown);
}

void CockpitAnimator::StartLever(const Quaternion& to) {
  GameObject* lever = gearLever.Get();
  if (!IsEnabled() || !lever) return;
  // Two moves would fight over the lever. The new one starts from the rotation the lever has now,
  // so a quick second shift doesn't make it jump.
  StopRoutine(leverRoutine_);
  leverRoutine_ = StartRoutine(LeverMove(lever->GetTransform().GetLocalRotation(), to, leverRest));
}

// The rotations are taken by value because the routine outlives the call that started it. Each
// leg, out and back, lasts about 0.1 seconds, and the lever is looked up again every frame in case
// it is destroyed meanwhile.
Routine CockpitAnimator::LeverMove(Quaternion from, Quaternion to, Quaternion back) {
  constexpr float kDuration = 0.1f;
  for (const auto& [start, end] : {std::pair{from, to}, std::pair{to, back}}) {
    float t = 0.0f;
    while (t < 1.0f) {
      t += Time::DeltaTime() / kDuration;
      if (GameObject* lever = gearLever.Get()) {
        lever->GetTransform().SetLocalRotation(Quaternion::Slerp(start, end, t));
      }
      co_await NextFrame{};
    }
  }
  if (GameObject* lever = gearLever.Get()) lever->GetTransform().SetLocalRotation(back);
}

void CockpitAnimator::ResetCockpit() {
  StopAllRoutines();
  leverRoutine_ = RoutineHandle();
  needleValue = 0.0f;
  if (GameObject* gauge = needle.Get())
    gauge->GetTransform().SetLocalRotation(Quaternion::Identity());
}

}  // namespace vex
