/*
 * Drives a camera rig that follows a vehicle in one of six modes. Update reads the orbit input and
 * eases the field of view toward targetFov; LateUpdate then runs the follow step of the current
 * mode, which poses the rig and in some modes sets a new targetFov; FixedUpdate samples occlusion
 * and velocity changes. A mode change is a plain write to mode: LateUpdate compares it with
 * previousMode after the follow step and calls SetupMode when they differ. The two chase views
 * carry an untilted rotation from frame to frame in carriedRotation, apart from the tilt that is
 * shown.
 */
#include "game/vehicle/camera/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/camera/cinematic_camera.hpp"
#include "game/vehicle/camera/fixed_camera.hpp"
#include "game/vehicle/camera/hood_camera.hpp"
#include "game/vehicle/camera/wheel_camera.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/raycasts.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {
namespace {

// How far in front of a wall the rig stops, along the wall's normal.
constexpr float kWallClearance = 0.2f;
// The third person reaches its widest field of view at this speed, km/h.
constexpr float kFullFovSpeed = 150.f;
// The top view leads and widens fully at this speed, km/h.
constexpr float kFullTopSpeed = 100.f;
// The orbit returns to the follow view only at or above this speed, km/h, and this long after
// the last change of either angle.
constexpr float kOrbitResetSpeed = 25.f;
constexpr float kOrbitResetSeconds = 2.f;
// The air hold of the third person waits this long after start, so a car dropped into the scene
// is followed as it lands.
constexpr float kAirHoldAfter = 1.f;

// Velocity in the vehicle's own axes, x sideways and z forward. A vehicle without a rigid body
// reads as standing still, so it causes no tilt and no inertia.
Vector3 LocalVelocity(TORV_CarController& vehicle) {
  Rigidbody* body = vehicle.RigidBody();
  if (!body) return Vector3::Zero();
  return vehicle.GetTransform().InverseTransformDirection(body->GetVelocity());
}

Vector3 WorldVelocity(TORV_CarController& vehicle) {
  Rigidbody* body = vehicle.RigidBody();
  return body ? body->GetVelocity() : Vector3::Zero();
}

}  // namespace

CameraTarget::CameraTarget(TORV_CarController* vehicle) : playerVehicle(vehicle) {}

TORV_HoodCamera* CameraTarget::HoodCamera() {
  TORV_CarController* vehicle = playerVehicle.Get();
  if (!vehicle) return nullptr;
  // The point is searched once and kept. A search that finds nothing is not remembered, so a
  // vehicle without a hood point is searched again on each call.
  if (!hoodCamera_)
    hoodCamera_ = vehicle->GetGameObject().GetComponentInChildren<TORV_HoodCamera>();
  return hoodCamera_.Get();
}

TORV_WheelCamera* CameraTarget::WheelCamera() {
  TORV_CarController* vehicle = playerVehicle.Get();
  if (!vehicle) return nullptr;
  if (!wheelCamera_) {
    wheelCamera_ = vehicle->GetGameObject().GetComponentInChildren<TORV_WheelCamera>();
  }
  return wheelCamera_.Get();
}

void TORV_Camera::Awake() {
  GameObject& rig = GetGameObject();
  sceneCamera = rig.GetComponentInChildren<Camera>(true);
  // A pivot assigned beforehand wins, then a child of the configured name; a new child is created
  // when neither exists. Its local pose is zeroed below, so it starts exactly on the rig.
  if (!pivot) {
    const std::string& name = Texts::Get(VehicleTexts::kCameraPivotName);
    pivot = GetTransform().Find(name);
    if (!pivot) pivot = &GameObject::Create(name, &GetTransform())->GetTransform();
  }
  pivot->SetParent(&GetTransform(), false);
  pivot->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  if (Camera* camera = sceneCamera.Get()) camera->GetTransform().SetParent(pivot.Get(), true);
}

void TORV_Camera::OnEnable() {
  TORV_Events::RaiseCameraSpawned(this);
  // Clearing first keeps a repeated enable from stacking a second set of handlers, which would
  // make one key press change the camera twice. The handlers capture this, so OnDisable has to
  // drop them.
  subscriptions_.clear();
  subscriptions_.push_back(
      TORV_InputManager::onChangedCamera.Subscribe([this] { ChangeCamera(); }));
  subscriptions_.push_back(
      TORV_InputManager::onLookBackCamera.Subscribe([this](bool held) { SetLookBack(held); }));
  subscriptions_.push_back(
      TORV_InputManager::onHoldOrbitCamera.Subscribe([this](bool held) { SetOrbitHeld(held); }));
  // The event reports any destroyed car, hence the comparison: the rig lets go of its own car and
  // ignores the rest.
  subscriptions_.push_back(TORV_Events::onTORVDestroyed.Subscribe([this](TORV_CarController* car) {
    if (car && target.playerVehicle.Get() == car) RemoveTarget();
  }));
}

void TORV_Camera::OnDisable() {
  subscriptions_.clear();
}

// The target is replaced before SetupMode, which looks up the camera points through it. Assigning
// a fresh CameraTarget also forgets the old trailer. carriedRotation starts at the car's rotation,
// so the chase view does not swing over from the previous target. A null vehicle just leaves the
// target empty.
void TORV_Camera::SetTarget(TORV_CarController* vehicle) {
  target = CameraTarget(vehicle);
  if (!vehicle) return;
  if (fitOnTarget) FitToVehicle();
  SetupMode();
  carriedRotation = vehicle->GetTransform().GetRotation();
}

// Unparenting keeps the world pose, so the view does not jump. The cached camera points may stay
// in the target, since their getters return null without a vehicle.
void TORV_Camera::RemoveTarget() {
  GetTransform().SetParent(nullptr, true);
  target.playerVehicle = nullptr;
}

// Apart from TPS, a mode needs its enable flag, and all but the top view also need the object the
// rig is placed on. SetupMode relies on this answer when it uses those objects without a null
// check.
bool TORV_Camera::IsModeAvailable(CameraMode candidate) {
  switch (candidate) {
    case CameraMode::TPS:
      return true;
    case CameraMode::FPS:
      return enableHoodMode && target.HoodCamera();
    case CameraMode::WHEEL:
      return enableWheelMode && target.WheelCamera();
    case CameraMode::FIXED:
      return enableFixedMode && TORV_FixedCamera::Find();
    case CameraMode::CINEMATIC:
      return enableCinematicMode && TORV_CinematicCamera::Find();
    case CameraMode::TOP:
      return enableTopMode;
  }
  return false;
}

void TORV_Camera::ChangeCamera() {
  // TPS is always available, so at most one turn of the cycle.
  do {
    // The cycle advances its own index, not the current mode: after SetCameraMode the next change
    // still continues from the last cycled entry. Index 5 wraps to 0, and unavailable modes are
    // skipped. Writing mode is enough here, as LateUpdate does the setup.
    cycleIndex = cycleIndex + 1 >= kModeCount ? 0 : cycleIndex + 1;
  } while (!IsModeAvailable(static_cast<CameraMode>(cycleIndex)));
  mode = static_cast<CameraMode>(cycleIndex);
}

bool TORV_Camera::IsCameraActive() const {
  const Camera* camera = sceneCamera.Get();
  return camera && camera->GetGameObject().IsActiveSelf() && camera->IsEnabled() &&
         camera->GetGameObject().IsActiveInHierarchy();
}

TORV_CarController* TORV_Camera::FollowedVehicle() {
  TORV_CarController* vehicle = target.playerVehicle.Get();
  // An empty reference whose token is still set tells a destroyed vehicle from one that was not
  // assigned. RemoveTarget clears the reference, so this branch runs once per lost vehicle.
  if (!vehicle) {
    // Destroyed since the last frame: the rig stays where it is.
    if (target.playerVehicle.RawToken()) RemoveTarget();
    return nullptr;
  }
  // A disabled vehicle is released, not paused: enabling it again does not resume the view until
  // SetTarget is called.
  if (!vehicle->IsEnabled() || !vehicle->GetGameObject().IsActiveInHierarchy()) {
    RemoveTarget();
    return nullptr;
  }
  return vehicle;
}

void TORV_Camera::SetupMode() {
  // A mode the vehicle or the scene cannot serve (set directly, or kept for a new vehicle) is
  // not entered: the rig would hang on nothing.
  if (!IsModeAvailable(mode)) mode = CameraMode::TPS;
  TORV_FixedCamera* fixedCamera = TORV_FixedCamera::Find();
  // Switched off for every mode and on again in the FIXED case, so leaving that mode needs no exit
  // step.
  if (fixedCamera) fixedCamera->active = false;
  tpsTilt = 0.f;
  pivotOffset = Vector3::Zero();
  pivotTilt = Quaternion::Identity();
  Camera* camera = sceneCamera.Get();
  if (camera)
    camera->GetTransform().SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  // The top view pushes the pivot back by topDistance; without this reset the next mode would
  // start that far from its place.
  if (pivot) pivot->SetLocalPositionAndRotation(pivotOffset, pivotTilt);
  orbitHeld = false;
  zoomOffset = 0.f;
  // presetOrbit holds pitch in x and yaw in y. It serves one mode entry and is then cleared, so
  // later entries start without an orbit unless it is set again.
  orbitYaw = presetOrbit.y;
  orbitPitch = presetOrbit.x;
  presetOrbit = Vector3::Zero();
  if (camera) camera->SetOrthographic(false);
  isOccluded = false;

  Transform& rig = GetTransform();
  // Zeroing the local pose after parenting puts the rig exactly on the parent, which then carries
  // it along.
  auto hangUnder = [&rig](Transform& parent) {
    rig.SetParent(&parent, false);
    rig.SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  };
  TORV_CarController* vehicle = target.playerVehicle.Get();
  switch (mode) {
    case CameraMode::TPS:
      rig.SetParent(nullptr, true);
      targetFov = tpsFovMin;
      break;
    case CameraMode::FPS:
      rig.SetParent(nullptr, true);
      // The availability test at the top has already found the hood point, otherwise mode would be
      // TPS by now.
      UpdateMount(target.HoodCamera()->GetTransform(), nullptr);
      targetFov = hoodFov;
      target.HoodCamera()->Settle();
      break;
    case CameraMode::WHEEL:
      rig.SetParent(nullptr, true);
      UpdateMount(target.WheelCamera()->GetTransform(), nullptr);
      targetFov = wheelFov;
      break;
    case CameraMode::FIXED:
      hangUnder(fixedCamera->GetTransform());
      targetFov = 60.f;
      fixedCamera->active = true;
      break;
    case CameraMode::CINEMATIC:
      hangUnder(TORV_CinematicCamera::Find()->Pivot());
      targetFov = 30.f;
      break;
    case CameraMode::TOP:
      rig.SetParent(nullptr, true);
      targetFov = topSizeMin;
      if (pivot) pivot->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
      if (vehicle) {
        const Transform& body = vehicle->GetTransform();
        topFocus = body.GetPosition() + body.Forward() * topLead;
        rig.SetPosition(body.GetPosition());
      }
      break;
  }
  // Set directly, not eased: a mode change is a cut, and easing from the old value would show as a
  // zoom.
  if (camera) camera->SetFieldOfView(targetFov);
}

void TORV_Camera::Update() {
  Camera* camera = sceneCamera.Get();
  // This comes before the activity test below; after it, a camera switched off through
  // cameraEnabled could not be switched on again.
  if (camera && camera->GetGameObject().IsActiveSelf() != cameraEnabled) {
    camera->GetGameObject().SetActive(cameraEnabled);
  }
  if (!IsCameraActive() || !FollowedVehicle()) return;
  const float dt = Time::DeltaTime();
  ReadOrbitInput(dt);
  // Closes a share of 5 * dt of the remaining gap. At dt 0.02 that is a tenth: from 40 toward 60
  // the view goes to 42, then 43.8. The clamp stops a long frame from overshooting.
  SetFieldOfView(camera->FieldOfView() +
                 (targetFov - camera->FieldOfView()) * Mathf::Clamp01(5.f * dt));
  UpdateInertiaPivot(dt);
}

void TORV_Camera::SetFieldOfView(float fov) {
  if (Camera* camera = sceneCamera.Get()) camera->SetFieldOfView(fov);
}

void TORV_Camera::LateUpdate() {
  // With time stopped nothing moves, so the rig holds its pose and the automatic cycle does not
  // count.
  if (!IsCameraActive() || Time::TimeScale() <= 0.f) return;
  TORV_CarController* vehicle = FollowedVehicle();
  if (!vehicle) return;
  const float dt = Time::DeltaTime();
  switch (mode) {
    case CameraMode::TPS:
      // Runs before the follow step so that a reset or a newly begun orbit counts in the same
      // frame.
      if (tpsOrbit) UpdateOrbitReset(*vehicle, dt);
      if (tpsVariant == TPSMode::TPS1) {
        FollowTPS1(*vehicle, dt);
      } else {
        FollowTPS2(*vehicle, dt);
      }
      break;
    case CameraMode::FPS:
      if (hoodOrbit) UpdateOrbitReset(*vehicle, dt);
      UpdateFPS(*vehicle);
      break;
    case CameraMode::WHEEL:
      // Falling back by writing mode is enough: the comparison below sees the change and sets up
      // TPS in this same call.
      if (occlusionCheck && isOccluded) {
        mode = CameraMode::TPS;
      } else if (TORV_WheelCamera* point = target.WheelCamera()) {
        UpdateMount(point->GetTransform(), nullptr);
      }
      break;
    case CameraMode::FIXED:
      UpdateFixed();
      break;
    case CameraMode::CINEMATIC:
      UpdateCinematic();
      break;
    case CameraMode::TOP:
      UpdateTop(*vehicle);
      break;
  }
  if (mode != previousMode) SetupMode();
  // Stored after SetupMode because that call may itself fall back to TPS. Stored before it, the
  // next frame would see a difference and set the mode up a second time.
  previousMode = mode;
  if (!autoCycle) {
    autoCycleTimer = 0.f;
    return;
  }
  autoCycleTimer += dt;
  if (autoCycleTimer >= kAutoCycleSeconds) {
    autoCycleTimer = 0.f;
    // The new mode is picked up by the comparison in the next LateUpdate.
    ChangeCamera();
  }
}

void TORV_Camera::FixedUpdate() {
  if (!IsCameraActive()) return;
  TORV_CarController* vehicle = FollowedVehicle();
  if (!vehicle) return;
  CheckOcclusion(*vehicle);
  UpdateInertiaTarget(*vehicle);
}

void TORV_Camera::ReadOrbitInput(float dt) {
  inputs = TORV_InputManager::Instance().inputs;
  // Look axes and drag exclude each other: with dragOrbit set, the angles change through Drag and
  // the axes are ignored.
  if (!dragOrbit && inputs) {
    orbitYaw += inputs->mouseInput.x;
    orbitPitch -= inputs->mouseInput.y;
  }
  // Pitch is limited, by default to -15 to 70 degrees; yaw may wind past a full turn. The limit
  // also covers what Drag added since the last frame.
  orbitPitch = std::clamp(orbitPitch, orbitPitchMin, orbitPitchMax);
  // With the default smoothing of 40, a frame of 0.01 s closes 40 percent of the gap, and one of
  // 0.025 s or more reaches the angle at once.
  const float blend = Mathf::Clamp01(dt * orbitSmoothing);
  orbitYawSmooth += (orbitYaw - orbitYawSmooth) * blend;
  orbitPitchSmooth += (orbitPitch - orbitPitchSmooth) * blend;
}

void TORV_Camera::Drag(const Vector2& delta) {
  if (!dragOrbit) return;
  // At the default sensitivity of 100 a pixel is worth 0.1 degree, so a drag of 50 pixels turns
  // the view by 5 degrees.
  orbitYaw += delta.x * orbitYawSensitivity / 1000.f;
  orbitResetTimer = 0.f;
  orbitPitch -= delta.y * orbitPitchSensitivity / 1000.f;
}

// Compares both angles with those of the last call to find out whether the player is still turning
// the view, and drops the orbit after a quiet spell at speed. An angle of exactly 0 means no orbit
// on that axis, which is what the third-person follow steps test for.
void TORV_Camera::UpdateOrbitReset(TORV_CarController& vehicle, float dt) {
  if (orbitYaw != lastOrbitYaw) {
    if (lastOrbitYaw == 0.f && orbitYaw != 0.f) {
      // An orbit begins: it turns from the car's heading, not from world north.
      orbitYaw = orbitYawSmooth = vehicle.GetTransform().GetEulerAngles().y;
    }
    lastOrbitYaw = orbitYaw;
    orbitResetTimer = kOrbitResetSeconds;
  }
  if (orbitPitch != lastOrbitPitch) {
    lastOrbitPitch = orbitPitch;
    // A yaw change sets the full time and the branch below then takes dt off in the same call. A
    // pitch change skips that branch, so dt is taken off here and both cases end equal.
    orbitResetTimer = kOrbitResetSeconds - dt;
  } else if (orbitResetTimer > 0.f) {
    orbitResetTimer -= dt;
  }
  // The absolute speed makes reversing count too. Below the limit the angles stay as the player
  // left them, so a parked car can be looked at for any length of time.
  if (orbitAutoReset && std::abs(vehicle.speed) >= kOrbitResetSpeed && orbitResetTimer <= 0.f) {
    orbitYaw = orbitPitch = 0.f;
  }
}

// Copies the world pose of the point without parenting. A null rotation means that the point's own
// rotation is used.
void TORV_Camera::UpdateMount(Transform& point, const Quaternion* rotation) {
  GetTransform().SetPositionAndRotation(point.GetPosition(),
                                        rotation ? *rotation : point.GetRotation());
}

// The position comes from the hood point but the rotation from the vehicle, with the smoothed
// orbit applied in the vehicle's own axes.
void TORV_Camera::UpdateFPS(TORV_CarController& vehicle) {
  TORV_HoodCamera* point = target.HoodCamera();
  if (!point) return;
  Quaternion rotation = vehicle.GetTransform().GetRotation();
  if (hoodOrbit) rotation = rotation * Quaternion::Euler(orbitPitchSmooth, orbitYawSmooth, 0.f);
  UpdateMount(point->GetTransform(), &rotation);
}

void TORV_Camera::UpdateFixed() {
  TORV_FixedCamera* fixedCamera = TORV_FixedCamera::Find();
  if (!fixedCamera) return;
  // The roadside camera moves in the world while the rig hangs under it.
  if (fixedCamera->GetTransform().GetParent()) fixedCamera->GetTransform().SetParent(nullptr, true);
  // The mode stays FIXED here, so SetupMode will not clear the flag. Left set, it would move the
  // roadside camera again every frame.
  if (occlusionCheck && isOccluded) {
    fixedCamera->Reposition();
    isOccluded = false;
  }
}

void TORV_Camera::UpdateCinematic() {
  TORV_CinematicCamera* cinematic = TORV_CinematicCamera::Find();
  if (!cinematic) return;
  if (cinematic->GetTransform().GetParent()) cinematic->GetTransform().SetParent(nullptr, true);
  // Read each frame, so the cinematic rig can zoom during a shot; the value given in SetupMode is
  // just the start.
  targetFov = cinematic->fieldOfView;
  if (occlusionCheck && isOccluded) mode = CameraMode::TPS;
}

void TORV_Camera::UpdateTop(TORV_CarController& vehicle) {
  Camera* camera = sceneCamera.Get();
  camera->SetOrthographic(topOrthographic);
  // At a speed of 50, t is 0.5: the default focus leads the car by 5 and the size is 15, halfway
  // between 10 and 20. targetFov serves as the orthographic size, applied at once, and as the
  // perspective angle, eased in Update.
  const float t = std::min(1.f, std::abs(vehicle.speed) / kFullTopSpeed);
  topLead = topLeadMax * t;
  targetFov = topSizeMin + (topSizeMax - topSizeMin) * t;
  camera->SetOrthographicSize(targetFov);
  const Transform& body = vehicle.GetTransform();
  topFocus = body.GetPosition() + body.Forward() * topLead;
  GetTransform().SetPositionAndRotation(topFocus, Quaternion::Euler(topAngles));
  // The rig itself sits on the focus point; the pivot moves the camera back along the tilted view
  // axis, which keeps the focus in the middle of the picture.
  if (pivot) pivot->SetLocalPosition({0.f, 0.f, -topDistance});
}

// Chase variant that turns the whole rotation by Slerp, lets the orbit override single axes,
// places the rig behind the car and adds tilt last. The order matters: the position uses the rig's
// forward axis, so the rotation has to be settled first.
void TORV_Camera::FollowTPS2(TORV_CarController& vehicle, float dt) {
  Transform& rig = GetTransform();
  const Transform& body = vehicle.GetTransform();
  // Undoes the tilt and pitch bias added at the end of the last frame. Without it the bias, 7.5
  // degrees by default, would feed into the blend again each frame.
  rig.SetRotation(carriedRotation);
  followDirection = followReversing ? vehicle.direction : 1;
  // Look back flips whatever direction is followed: a direction of -1 with look back held gives 1,
  // the view toward the car's nose.
  if (lookBack) followDirection = -followDirection;
  const Vector3 look =
      Quaternion::LookRotation(body.Forward() * static_cast<float>(followDirection), Vector3::Up())
          .EulerAngles();
  const Vector3 current = rig.GetEulerAngles();
  // An axis that is not followed keeps its current angle, except roll, which eases back to level.
  const float pitch = tpsFollowPitch ? look.x : current.x;
  const float yaw = tpsFollowYaw ? look.y : current.y;
  const float roll = tpsFollowRoll ? body.GetEulerAngles().z : 0.f;
  float blend = tpsRotationDamping;
  // A blend of 0 holds the view while the car is airborne, so it does not tumble with the body. On
  // the ground the default 0.5 gives a Slerp step of 0.1 at dt 0.02.
  if (tpsHoldInAir && Time::ScaledTime() >= kAirHoldAfter && !vehicle.IsGrounded()) blend = 0.f;
  rig.SetRotation(
      Quaternion::Slerp(rig.GetRotation(), Quaternion::Euler(pitch, yaw, roll), blend * 10.f * dt));

  Vector3 angles = rig.GetEulerAngles();
  if (tpsOrbit) {
    // Each axis is overridden on its own: an orbit in yaw alone still lets pitch follow the car.
    // Roll is levelled as soon as either angle is in use.
    if (orbitPitch != 0.f) {
      angles.x = orbitPitchSmooth;
      angles.z = 0.f;
    }
    if (orbitYaw != 0.f) {
      angles.y = orbitYawSmooth;
      angles.z = 0.f;
    }
  }
  rig.SetRotation(Quaternion::Euler(angles));
  // The aim offset turns with the car, while the height is added along world up, so a rolling car
  // does not swing the camera sideways.
  Vector3 position = body.GetPosition() + body.GetRotation() * tpsAimOffset -
                     rig.Forward() * tpsDistance + Vector3::Up() * tpsHeight;
  float extraPitch = 0.f;
  if (useInertiaOffset && inertiaPivot) {
    // Shifts the rig toward the inertia pivot. The factor is 1 at a physics step of 0.02 s.
    position -=
        (body.GetPosition() - inertiaPivot->GetPosition()) * (Time::FixedDeltaTime() * 50.f);
    extraPitch = InertiaPitch(vehicle, 300.f);
  }
  rig.SetPosition(position);
  if (occlusionCheck) AvoidCollision(vehicle, body.GetPosition());
  EasePivot(dt);
  // Saved before the tilt is applied, as the next frame must continue from the plain follow
  // rotation.
  carriedRotation = rig.GetRotation();
  const float sideways = LocalVelocity(vehicle).x;
  // With the default limits a sideways speed of 5 tilts by 15 * 5 * 0.04 = 3 degrees; from 10
  // upward it stays at 6.
  tpsTilt = tpsTiltScale * tpsTiltMax * std::clamp(sideways, -10.f, 10.f) * 0.04f;
  rig.SetRotation(rig.GetRotation() *
                  Quaternion::Euler(extraPitch + tpsPitchBias, 0.f, tpsRollBias + tpsTilt));
  targetFov =
      tpsFovMin + (tpsFovMax - tpsFovMin) * std::min(1.f, std::abs(vehicle.speed) / kFullFovSpeed);
}

// Chase variant that damps pitch, yaw and roll separately, each with its own speed kept between
// frames in pitchSpeed, yawSpeed and rollSpeed. Here the inertia pivot adds pitch but does not
// shift the position.
void TORV_Camera::FollowTPS1(TORV_CarController& vehicle, float dt) {
  Transform& rig = GetTransform();
  const Transform& body = vehicle.GetTransform();
  rig.SetRotation(carriedRotation);
  followDirection = vehicle.direction;
  float follow = lookBack ? 1.f : tpsRotationDamping;
  // The value is turned into a smoothing time by 1 - follow: the default 0.5 gives 0.5 s, look
  // back gives 0, and -10 gives 11 s, which all but freezes the view in the air. Being tested
  // last, the air hold wins over look back.
  if (tpsHoldInAir && Time::ScaledTime() >= kAirHoldAfter && !vehicle.IsGrounded()) follow = -10.f;
  const float smoothTime = 1.f - follow;
  // When the view faces backward the car's pitch changes sign and its heading gains 180 degrees,
  // so a heading of 30 is seen from 210.
  const bool facingForward = !lookBack && (!followReversing || vehicle.direction == 1);
  const Vector3 current = rig.GetEulerAngles();
  const Vector3 heading = body.GetEulerAngles();
  constexpr float kNoLimit = Mathf::Infinity;
  constexpr float kOrbitSmoothTime = 0.025f;

  float pitch = 0.f;
  if (tpsFollowPitch) {
    pitch = Mathf::SmoothDampAngle(current.x, facingForward ? heading.x : -heading.x, pitchSpeed,
                                   smoothTime, kNoLimit, dt);
  }
  const float followYaw = heading.y + (facingForward ? 0.f : 180.f);
  float yaw = 0.f;
  if (tpsOrbit) {
    if (orbitPitch != 0.f) pitch = orbitPitchSmooth;
    if (tpsFollowYaw) {
      yaw = orbitYaw != 0.f
                ? Mathf::SmoothDampAngle(current.y, heading.y + orbitYawSmooth, yawSpeed,
                                         kOrbitSmoothTime, kNoLimit, dt)
                : Mathf::SmoothDampAngle(current.y, followYaw, yawSpeed, smoothTime, kNoLimit, dt);
    } else if (orbitYaw != 0.f) {
      yaw = Mathf::SmoothDampAngle(current.y, orbitYawSmooth, yawSpeed, kOrbitSmoothTime, kNoLimit,
                                   dt);
    }
  } else if (tpsFollowYaw) {
    yaw = Mathf::SmoothDampAngle(current.y, followYaw, yawSpeed, smoothTime, kNoLimit, dt);
  }
  float roll = 0.f;
  if (tpsFollowRoll) {
    roll = Mathf::SmoothDampAngle(current.z, heading.z, rollSpeed, smoothTime, kNoLimit, dt);
  }
  // Leaving here keeps NaN out of the rig and out of carriedRotation, from which every later frame
  // would start. The rig keeps its last position and the carried rotation restored above.
  if (std::isnan(pitch) || std::isnan(yaw) || std::isnan(roll)) return;

  const Quaternion rotation = Quaternion::Euler(pitch, yaw, roll);
  rig.SetPositionAndRotation(body.GetPosition() +
                                 rotation * Vector3{0.f, 0.f, -(tpsDistance + zoomOffset)} +
                                 body.GetRotation() * tpsAimOffset + Vector3::Up() * tpsHeight,
                             rotation);
  const float extraPitch = useInertiaOffset && inertiaPivot ? InertiaPitch(vehicle, 500.f) : 0.f;
  EasePivot(dt);
  targetFov =
      tpsFovMin + (tpsFovMax - tpsFovMin) * std::min(1.f, std::abs(vehicle.speed) / kFullFovSpeed);
  const float sideways = WorldVelocity(vehicle).x;
  tpsTilt =
      tpsTiltScale * tpsTiltMax * std::clamp(sideways, -1.f, 1.f) * std::abs(sideways) / 250.f;
  if (occlusionCheck) AvoidCollision(vehicle, body.GetPosition());
  carriedRotation = rig.GetRotation();
  rig.SetRotation(rig.GetRotation() *
                  Quaternion::Euler(extraPitch + tpsPitchBias, 0.f, tpsRollBias + tpsTilt));
}

// Turns the pivot's lead or lag along the car's length into degrees of pitch: 0.2 behind, at a
// step of 0.02 s and scale 300, gives -1.2. The caller must have checked that inertiaPivot exists.
float TORV_Camera::InertiaPitch(TORV_CarController& vehicle, float scale) const {
  const Vector3 offset = vehicle.GetTransform().InverseTransformPoint(inertiaPivot->GetPosition());
  return offset.z * Time::FixedDeltaTime() * scale;
}

void TORV_Camera::UpdateInertiaPivot(float dt) {
  if (!useInertiaOffset) {
    // Starts the offset from rest when the effect is switched on again.
    inertiaOffset = Vector3::Zero();
    return;
  }
  if (!inertiaPivot) {
    GameObject* holder = GameObject::Create(Texts::Get(VehicleTexts::kInertiaPivotName));
    holder->SetHiddenInHierarchy(true);
    inertiaPivot = &holder->GetTransform();
  }
  // The target jumps once per physics step; damping it over 0.3 s per rendered frame turns those
  // jumps into a smooth drift.
  inertiaOffset =
      Vector3::SmoothDamp(inertiaOffset, inertiaTarget, inertiaSpeed, 0.3f, Mathf::Infinity, dt);
  if (TORV_CarController* vehicle = target.playerVehicle.Get()) {
    const Transform& body = vehicle->GetTransform();
    // Placed against the offset and at twice its length: under acceleration, an offset of 0.1 in z
    // puts the pivot 0.2 behind the car, and the view lags with it.
    inertiaPivot->SetPositionAndRotation(
        body.GetPosition() - body.GetRotation() * (inertiaOffset * 2.f), body.GetRotation());
  }
}

void TORV_Camera::UpdateInertiaTarget(TORV_CarController& vehicle) {
  const Vector3 velocity = LocalVelocity(vehicle);
  Vector3 change = velocity - lastLocalVelocity;
  lastLocalVelocity = velocity;
  // Cuts the change to a length of 0.1, so a crash or the first sample after a start cannot throw
  // the view.
  if (change.SqrMagnitude() > 0.01f) change = change / change.Magnitude() * 0.1f;
  const float fade = 1.f - Mathf::Clamp01(std::abs(vehicle.speed) / 200.f);
  // Sideways lag comes from the velocity itself, lengthwise lag from its change. The fade halves
  // both at a speed of 100 and removes them from 200; hard acceleration at 100 gives at most 0.1 *
  // 1.75 * 0.5 = 0.0875.
  inertiaTarget = {velocity.x * 0.04f * fade, 0.f, change.z * 1.75f * fade};
}

// Eases in two stages: pivotOffset and pivotTilt decay to rest while the pivot chases them at
// twice the rate. A value put into either field therefore swells and fades without a jump.
void TORV_Camera::EasePivot(float dt) {
  if (dt != 0.f) {
    pivotOffset += (Vector3::Zero() - pivotOffset) * Mathf::Clamp01(5.f * dt);
    pivotTilt = Quaternion::Lerp(pivotTilt, Quaternion::Identity(), 5.f * dt);
  }
  if (!pivot) return;
  pivot->SetLocalPosition(pivot->GetLocalPosition() +
                          (pivotOffset - pivot->GetLocalPosition()) * Mathf::Clamp01(10.f * dt));
  pivot->SetLocalRotation(Quaternion::Lerp(pivot->GetLocalRotation(), pivotTilt, 10.f * dt));
}

void TORV_Camera::CheckOcclusion(TORV_CarController& vehicle) {
  RaycastHit hit;
  if (TORV_Raycasts::FirstHitBetween(vehicle.GetTransform().GetPosition(),
                                     GetTransform().GetPosition(), occlusionLayers,
                                     vehicle.GetTransform(), hit, TowedTransform())) {
    // The flag is set here and not cleared when the view is free again; SetupMode and UpdateFixed
    // clear it once they have reacted.
    isOccluded = true;
  }
}

const Transform* TORV_Camera::TowedTransform() const {
  const GameObject* trailer = target.towedTrailer.Get();
  return trailer ? &trailer->GetTransform() : nullptr;
}

// Changes the position and leaves the rotation alone. It has to run after the rig was placed,
// since it casts from the given point to where the rig now is.
void TORV_Camera::AvoidCollision(TORV_CarController& vehicle, const Vector3& from) {
  RaycastHit hit;
  if (TORV_Raycasts::FirstHitBetween(from, GetTransform().GetPosition(), occlusionLayers,
                                     vehicle.GetTransform(), hit, TowedTransform())) {
    GetTransform().SetPosition(hit.point + hit.normal * kWallClearance);
  }
}

void TORV_Camera::FitToVehicle() {
  TORV_CarController* vehicle = target.playerVehicle.Get();
  if (!vehicle) return;
  StartFit(TORV_BoundsUtility::BoundsMaxExtent(vehicle->GetTransform()), 2.f, 4.f);
}

void TORV_Camera::FitToObject(GameObject& object) {
  StartFit(TORV_BoundsUtility::BoundsMaxExtent(object.GetTransform()), 2.f, 4.f);
}

void TORV_Camera::FitToObjects(GameObject& first, GameObject& second, GameObject* third) {
  // Sizes are added, so the view backs off for the whole train: 2.5 and 3 make 5.5, a distance of
  // 15.95 and a height of 3.575.
  float size = TORV_BoundsUtility::BoundsMaxExtent(first.GetTransform()) +
               TORV_BoundsUtility::BoundsMaxExtent(second.GetTransform());
  if (third) size += TORV_BoundsUtility::BoundsMaxExtent(third->GetTransform());
  StartFit(size, 3.f, 6.f);
}

void TORV_Camera::StartFit(float size, float seconds, float rate) {
  // A new fit replaces one still running (a trailer hitched right after the car was set).
  StopRoutine(fit_);
  fit_ = StartRoutine(Fit(size, seconds, rate));
}

// Moves distance and height at a fixed rate: at 4 per second, 6.5 reaches 7.25 (size 2.5) in about
// 0.19 s. The loop still runs for its full time, pulling back values written meanwhile. The
// parameters are taken by value, so they survive each suspension.
Routine TORV_Camera::Fit(float size, float seconds, float rate) {
  const float distance = kFitDistance * size;
  const float height = kFitHeight * size;
  for (float elapsed = 0.f; elapsed < seconds; elapsed += Time::DeltaTime()) {
    const float step = rate * Time::DeltaTime();
    tpsDistance = Mathf::MoveTowards(tpsDistance, distance, step);
    tpsHeight = Mathf::MoveTowards(tpsHeight, height, step);
    co_await NextFrame{};
  }
  // Closes whatever gap is left when the time runs out; 2 seconds at a rate of 4 cover 8 units.
  tpsDistance = distance;
  tpsHeight = height;
}

}  // namespace vex
