#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/math/quaternion.hpp"

namespace vex {

class IPusher;
class Routine;

// Moves the cockpit: the steering wheel turns with the steering, the gear lever tilts and
// returns on every shift, and a needle is held at the angle of its value. Works only while
// enabled; disabling puts the needle and the lever animation back to rest.
class CockpitAnimator : public Behaviour {
 public:
  void SteerWheel(float steer);
  void LeverUp();
  void LeverDown();
  void ResetCockpit();

  Ref<Object> playerCar;  // an IPusher: its speed is copied every frame
  Ref<GameObject> steeringWheel;
  Ref<GameObject> gearLever;
  Ref<GameObject> needle;
  float leverTilt = 8.0f;
  float wheelTurn = 47.0f;
  float needleDegrees = 10.0f;
  float needleRangeTop = 8000.0f;
  float needleRangeBottom = 100.0f;
  float needleSpanTop = 0.75f;
  float needleSpanBottom = 0.01f;
  Quaternion leverRest = Quaternion::Identity();
  Quaternion leverUp = Quaternion::Identity();
  Quaternion leverDown = Quaternion::Identity();
  Quaternion steeringRotation{0.0f, 0.0f, 0.0f, 0.0f};
  float needleValue = 0.0f;
  float needleScale = 0.0f;
  float speedCopy = 0.0f;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { ResetCockpit(); }
  void OnDestroy() override { ResetCockpit(); }

 private:
  void StartLever(const Quaternion& to);
  Routine LeverMove(Quaternion from, Quaternion to, Quaternion back);

  RoutineHandle leverRoutine_;
};

}  // namespace vex
