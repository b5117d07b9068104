/*
 * Connects the hood point's joint to the vehicle's body, or strips the joint and body when no
 * controller is set. Settle works separately, through a routine that waits for a physics step.
 */
#include "game/vehicle/camera/hood_camera.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {

void TORV_HoodCamera::Start() {
  auto* joint = GetGameObject().GetComponent<ConfigurableJoint>();
  // A joint that already has a connected body keeps it.
  if (!joint || joint->GetConnectedBody()) return;
  if (TORV_CarController* car = carController.Get()) {
    joint->SetConnectedBody(car->RigidBody());
    return;
  }
  Log::Write(LogLevel::Error,
             Texts::Get(VehicleTexts::kHoodCameraNoVehiclePrefix) +
                 GetTransform().Root().GetGameObject().GetName() +
                 Texts::Get(VehicleTexts::kHoodCameraNoVehicleSuffix),
             this);
  // Without a vehicle there is nothing to hang on, so the joint and then its body are removed and
  // the point stays as a plain object.
  Object::Destroy(joint);
  if (auto* body = GetGameObject().GetComponent<Rigidbody>()) Object::Destroy(body);
}

void TORV_HoodCamera::Reset() {
  auto* joint = GetGameObject().GetComponent<ConfigurableJoint>();
  TORV_CarController* car = GetGameObject().GetComponentInParent<TORV_CarController>(true);
  if (!joint || !car) return;
  joint->SetConnectedBody(car->RigidBody());
  joint->SetConnectedMassScale(0.f);
}

void TORV_HoodCamera::Settle() {
  StartRoutine(SettleRoutine());
}

Routine TORV_HoodCamera::SettleRoutine() {
  if (!GetGameObject().GetComponent<Rigidbody>()) co_return;
  co_await NextFixedStep{};
  // The body is looked up again because it may have been destroyed during the wait, for example by
  // Start.
  if (auto* body = GetGameObject().GetComponent<Rigidbody>()) {
    body->SetInterpolation(RigidbodyInterpolation::None);
  }
}

}  // namespace vex
