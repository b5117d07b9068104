/*
 * Hitches a trailer to a car, releases it again and keeps its wheels in step with either state.
 * Start saves the joint's built motions, then either hitches to the body already connected or
 * frees the joint. AttachTrailer and DetachTrailer switch the connected body, the joint motions,
 * the legs and the camera, and both start the timer that holds off the next hitch. FixedUpdate
 * reads the joint itself to choose between rolling and braked wheels, while Update runs the timer
 * and moves the wheel models.
 */
#include "game/vehicle/trailer/trailer.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The child of `parent` named by the text under `name`, made at the parent's origin if missing.
Transform& EnsureChild(Transform& parent, std::string_view name) {
  // A child that already exists is returned where it stands, so running the set-up again does not
  // move it.
  if (Transform* found = parent.Find(Texts::Get(name))) return *found;
  GameObject* child = GameObject::Create(Texts::Get(name), &parent);
  child->GetTransform().SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  return child->GetTransform();
}

}  // namespace

void TrailerWheel::Brake(float torque) {
  if (PhysicsWheel* wheel = wheelCollider.Get()) wheel->SetBrakeTorque(torque);
}

void TrailerJointRestrictions::Get(const ConfigurableJoint& joint) {
  xMotion = joint.GetXMotion();
  yMotion = joint.GetYMotion();
  zMotion = joint.GetZMotion();
  angularXMotion = joint.GetAngularXMotion();
  angularYMotion = joint.GetAngularYMotion();
  angularZMotion = joint.GetAngularZMotion();
}

void TrailerJointRestrictions::Set(ConfigurableJoint& joint) const {
  joint.SetXMotion(xMotion);
  joint.SetYMotion(yMotion);
  joint.SetZMotion(zMotion);
  joint.SetAngularXMotion(angularXMotion);
  joint.SetAngularYMotion(angularYMotion);
  joint.SetAngularZMotion(angularZMotion);
}

void TrailerJointRestrictions::Free(ConfigurableJoint& joint) {
  // A default-constructed set has all six motions free, so applying it opens every axis.
  TrailerJointRestrictions free;
  free.Set(joint);
}

void TORV_Trailer::SetUpChildren() {
  Transform& self = GetTransform();
  COM = &EnsureChild(self, VehicleTexts::kCenterOfMassName);
  EnsureChild(self, AddonTexts::kTrailerWheelsName);
  legs = &EnsureChild(self, AddonTexts::kTrailerLegsName).GetGameObject();
  Transform* hitch = self.Find(Texts::Get(AddonTexts::kTrailerAttacherName));
  if (!hitch) {
    GameObject* object = GameObject::Create(Texts::Get(AddonTexts::kTrailerAttacherName), &self);
    object->GetTransform().SetLocalPositionAndRotation(
        {0.f, 0.f, TORV_TrailerAttacher::kHitchOffset}, Quaternion::Identity());
    trailerAttacher = object->AddComponent<TORV_TrailerAttacher>();
  }
  if (Rigidbody* body = GetGameObject().GetComponent<Rigidbody>()) body->SetMass(500.f);
}

void TORV_Trailer::Start() {
  rigid = GetGameObject().GetComponent<Rigidbody>();
  joint = GetGameObject().GetComponent<ConfigurableJoint>();
  ConfigurableJoint* hitch = joint.Get();
  // Must come before the joint is freed below: otherwise AttachTrailer would later restore free
  // motions and the hitch would hold nothing.
  if (hitch) jointRestrictions.Get(*hitch);
  if (Rigidbody* body = rigid.Get()) {
    body->SetInterpolation(RigidbodyInterpolation::None);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  }
  if (!hitch) return;
  hitch->SetConfiguredInWorldSpace(true);
  if (Rigidbody* towing = hitch->GetConnectedBody()) {
    AttachTrailer(towing->GetGameObject().GetComponent<TORV_CarController>());
  } else {
    carController = nullptr;
    hitch->SetConnectedBody(nullptr);
    TrailerJointRestrictions::Free(*hitch);
  }
}

void TORV_Trailer::Update() {
  const Rigidbody* body = rigid.Get();
  // Both speeds must be below the limit, so a trailer turning on the spot still counts as moving.
  // Without a body it never sleeps.
  sleeping = body && body->GetVelocity().Magnitude() < kRestSpeed &&
             body->GetAngularVelocity().Magnitude() < kRestSpeed;
  // Runs before the sleeping check, so the cooldown also ends for a trailer at rest. The clamp
  // removes the last frame's overshoot: 0.01 left minus a 0.02 frame gives -0.01, stored as 0.
  if (timer > 0.f) timer -= Time::DeltaTime();
  timer = std::clamp(timer, 0.f, kCooldown);
  if (sleeping) return;
  for (const TrailerWheel& wheel : trailerWheels) {
    Transform* model = wheel.wheelModel.Get();
    if (!model) {
      const std::string& name = GetGameObject().GetName();
      LogVehicleText(LogLevel::Error, AddonTexts::kTrailerWheelWithoutModel, this, name, name);
      // One wheel without a model switches the whole component off, which keeps the error from
      // being logged again every frame.
      SetEnabled(false);
      return;
    }
    if (const PhysicsWheel* physics = wheel.wheelCollider.Get()) {
      Vector3 position;
      Quaternion rotation;
      physics->GetWorldPose(position, rotation);
      model->SetPositionAndRotation(position, rotation);
    }
  }
}

void TORV_Trailer::FixedUpdate() {
  ConfigurableJoint* hitch = joint.Get();
  // Derived from the joint each step rather than set by AttachTrailer and DetachTrailer, so it
  // follows the connected body however that changed.
  attached = hitch && hitch->GetConnectedBody();
  if (Rigidbody* body = rigid.Get(); body && COM) {
    // The body takes its centre of mass in local space, hence the conversion from the marker's
    // world position.
    body->SetCenterOfMass(GetTransform().InverseTransformPoint(COM->GetPosition()));
  }
  // Every step, hitched or not: a trailer left behind holds itself with its brakes.
  const TORV_CarController* towing = carController.Get();
  const float throttle = attached && towing ? towing->appliedThrottle : 0.f;
  for (TrailerWheel& wheel : trailerWheels) {
    if (PhysicsWheel* physics = wheel.wheelCollider.Get()) physics->SetMotorTorque(throttle);
    // Written in both states, so hitching needs no separate brake release: the next step sets the
    // torque to 0.
    wheel.Brake(attached ? 0.f : kParkingBrake);
  }
}

void TORV_Trailer::TellCamera(TORV_CarController& vehicle, bool hitched) {
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  TORV_Camera* camera = manager ? manager->vehicleCamera.Get() : nullptr;
  // Another car's trailer leaves the player's view as it is.
  if (!camera || camera->target.playerVehicle.Get() != &vehicle) return;
  camera->target.towedTrailer = hitched ? &GetGameObject() : nullptr;
  // The towed trailer is already noted for a camera that is off or does not fit its target; only
  // the refit is skipped.
  if (!camera->IsActiveAndEnabled() || !camera->fitOnTarget) return;
  if (hitched) {
    camera->FitToObjects(GetGameObject(), vehicle.GetGameObject());
  } else {
    camera->FitToVehicle();
  }
}

void TORV_Trailer::AttachTrailer(TORV_CarController* vehicle) {
  // With a cooldown of 1 second, an attempt 0.4 seconds after a release finds about 0.6 left and
  // changes nothing.
  if (timer > 0.f || !vehicle) return;
  ConfigurableJoint* hitch = joint.Get();
  if (!hitch) return;
  carController = vehicle;
  timer = kCooldown;
  hitch->SetConnectedBody(vehicle->RigidBody());
  jointRestrictions.Set(*hitch);
  if (GameObject* stand = legs.Get()) stand->SetActive(false);
  // A kinematic body does not respond to joint forces, so it has to be dynamic for the car to pull
  // it.
  if (Rigidbody* body = rigid.Get()) body->SetKinematic(false);
  TellCamera(*vehicle, true);
}

void TORV_Trailer::DetachTrailer() {
  // Kept locally because the field is cleared next, while the camera still has to be told which
  // car let go. Unlike hitching, a release does not wait for the timer.
  TORV_CarController* towing = carController.Get();
  carController = nullptr;
  timer = kCooldown;
  if (ConfigurableJoint* hitch = joint.Get()) {
    hitch->SetConnectedBody(nullptr);
    TrailerJointRestrictions::Free(*hitch);
  }
  if (GameObject* stand = legs.Get()) stand->SetActive(true);
  if (towing) TellCamera(*towing, false);
}

}  // namespace vex
