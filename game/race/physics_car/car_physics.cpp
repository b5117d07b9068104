#include "game/race/physics_car/car_physics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/frame_axes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/render/material.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/replay/ghost_car.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/garage/anti_roll_bar.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/follow_camera.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/car_debug_overlay.hpp"
#include "game/race/physics_car/physics_car_texts.hpp"
#include "game/race/physics_car/replay_recorder.hpp"
#include "game/race/physics_car/wheel_set.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/run/small_visuals.hpp"

namespace vex {
namespace {

constexpr float kFinalDriveByLevel[] = {1.25f, 1.12f, 1.0f, 0.9f, 0.83f};
constexpr float kSpringTargetByLevel[] = {0.43f, 0.22f, 0.14f, 0.09f, 0.06f};
constexpr float kAntiRollByLevel[] = {300.0f, 600.0f, 900.0f, 1300.0f, 2000.0f};
constexpr float kTorqueStep = 0.0052f;
constexpr float kBrakeStep = 0.04f;
constexpr float kStiffnessStep = 0.006f;
constexpr float kCollisionDamping = 2.5f;
constexpr float kCollisionDampingTime = 0.2f;
constexpr float kSideStiffnessSpeed = 8.5f;  // km/h
constexpr float kDampingSpeed = 50.0f;       // km/h
constexpr float kThrottleLiftRate = 10.0f;

bool InLevelTable(int level) {
  return level >= 0 && level <= 4;
}

// A turn about the up axis by twice `half` radians. Wheels that do not steer, and the front ones
// going straight, are not turned at all: no sine and cosine for them.
Quaternion YawByHalfAngle(float half) {
  if (half == 0.0f) return Quaternion::Identity();
  return {0.0f, std::sin(half), 0.0f, std::cos(half)};
}

// The same turn and half a turn more: the right-hand meshes face outwards. The half-angle's sine
// and cosine swap places, so no second sine and cosine are needed.
Quaternion HalfTurnMore(const Quaternion& yaw) {
  return {0.0f, yaw.w, 0.0f, -yaw.y};
}

// Quaternion::Euler(spin, yaw, 0) for a yaw turn worked out already: the roll factor is the
// identity, and the product of a turn about y with one about x has four non-zero terms (the
// full product adds only zeros to them). A wheel mesh turns four times a step.
Quaternion SpinThenYaw(float spinDegrees, const Quaternion& yaw) {
  const float spinHalf = spinDegrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(spinHalf);
  const float c = std::cos(spinHalf);
  return {yaw.w * s, yaw.y * c, -yaw.y * s, yaw.w * c};
}

// A wheel's spin angle (degrees) turned on by `turn`, kept within two turns. A mesh's turn is
// built from the half angle, which repeats every 720 degrees, so the mesh shows the same turn;
// an angle left to grow over a long drive would lose its fraction and slow the sine down.
float SpinOn(float angle, float turn) {
  float sum = angle + turn;
  // At any speed a car reaches a step turns a wheel by less than two turns, so one step back
  // brings the angle home; only a wheel spun faster than that needs the remainder.
  if (sum >= 720.0f) {
    sum -= 720.0f;
  } else if (sum <= -720.0f) {
    sum += 720.0f;
  }
  return std::abs(sum) < 720.0f ? sum : std::fmod(sum, 720.0f);
}

// Every transform from `transform` up keeps its parent's scale, so its frame only turns and
// moves and a world point comes into it through the transposed turn instead of a matrix inverse.
bool IsRigidFrame(const Transform* transform) {
  for (; transform; transform = transform->GetParent()) {
    if (!(transform->GetLocalScale() == Vector3::One())) return false;
  }
  return true;
}

Vector3 IntoRigidFrame(const Matrix4x4& frame, const Vector3& point) {
  const float dx = point.x - frame.m03;
  const float dy = point.y - frame.m13;
  const float dz = point.z - frame.m23;
  return {frame.m00 * dx + frame.m10 * dy + frame.m20 * dz,
          frame.m01 * dx + frame.m11 * dy + frame.m21 * dz,
          frame.m02 * dx + frame.m12 * dy + frame.m22 * dz};
}

// Places the four wheel meshes of one step. A mesh beside its wheel under a rigid frame (the
// car's, as a rule) is written in that frame directly, which spares the round trip through world
// space and the parent's inverse that a world write takes; the frame is checked, and its matrix
// read, once a step (the meshes' writes leave their parent as it is).
class WheelMeshPlacer {
 public:
  // Puts a live wheel's mesh at the wheel's centre, turned by `turn` in its wheel's `frame`. Beside
  // an unscaled wheel (whose parent is then unscaled too, so a rigid frame) the centre is carried
  // into that frame by the wheel's own pose, with no world position worked out at all.
  void PlaceLive(Transform& mesh, const PhysicsWheel& wheel, const Transform& frame,
                 const Quaternion& turn) {
    const Transform* parent = mesh.GetParent();
    if (parent && parent == frame.GetParent() && frame.IsUnscaled()) {
      const Quaternion& straight = frame.GetLocalRotation();
      const bool noTurn = straight.IsExactlyIdentity();
      const Vector3 centre = wheel.GetPositionInOwnFrame();
      mesh.SetLocalPositionAndRotation(
          frame.GetLocalPosition() + (noTurn ? centre : straight * centre),
          noTurn ? turn : straight * turn);
      return;
    }
    Place(mesh, frame, wheel.GetWorldPosition(), turn);
  }

  // Puts `mesh` at `position` (world), turned by `turn` in its wheel's frame.
  void Place(Transform& mesh, const Transform& wheel, const Vector3& position,
             const Quaternion& turn) {
    const Transform* parent = mesh.GetParent();
    if (parent && parent == wheel.GetParent() && IsRigid(parent)) {
      mesh.SetLocalPosition(IntoRigidFrame(*matrix_, position));
      const Quaternion& straight = wheel.GetLocalRotation();
      mesh.SetLocalRotation(straight.IsExactlyIdentity() ? turn : straight * turn);
    } else {
      mesh.SetPositionAndRotation(position, wheel.GetRotation() * turn);
    }
  }

 private:
  bool IsRigid(const Transform* frame) {
    if (frame != checked_) {
      checked_ = frame;
      rigid_ = IsRigidFrame(frame);
      matrix_ = rigid_ ? &frame->LocalToWorldMatrix() : nullptr;
    }
    return rigid_;
  }

  const Transform* checked_ = nullptr;
  bool rigid_ = false;
  const Matrix4x4* matrix_ = nullptr;
};

}  // namespace

Rigidbody* CarPhysics::Body() {
  if (Rigidbody* body = body_.Get()) return body;
  body_ = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
  return body_.Get();
}

void CarPhysics::LinkCompanions() {
  GameObject& object = GetGameObject();
  if (!player_) player_ = Ref<ReplayPlayer>(object.GetComponent<ReplayPlayer>());
  if (!wheelSet_) {
    wheelSet_ = Ref<WheelSet>(object.GetComponent<WheelSet>());
    if (WheelSet* wheels = wheelSet_.Get()) wheels->SetOwner(this);
  }
  replayMode_ = static_cast<bool>(player_);
  if (replayMode_ && !ghost_) ghost_ = Ref<GhostCar>(object.GetComponent<GhostCar>());
}

void CarPhysics::Awake() {
  LinkCompanions();
  if (replayMode_) return;
  GameObject& object = GetGameObject();
  audio_ = Ref<CarAudio>(object.GetComponent<CarAudio>());
  cockpit_ = Ref<CockpitAnimator>(object.GetComponentInChildren<CockpitAnimator>(true));
  if (CarAudio* audio = audio_.Get(); audio && wheelSet_) {
    for (int i = 0; i < 4; ++i) {
      if (CarWheel* wheel = wheelSet_->WheelAt(i)) wheel->audio = Ref<CarAudio>(audio);
    }
  }
  antiRoll_ = Ref<AntiRollBar>(object.GetComponent<AntiRollBar>());
  recorder_ = Ref<ReplayRecorder>(object.GetComponent<ReplayRecorder>());
  liftDetector_.lift.Add(this, [this](float amount) { throttleLift.Raise(amount); });
  baseTorque = maxTorque;
  baseBrakeTorque = brakeTorque;
  baseSideStiffness = sideStiffness;
  if (Rigidbody* body = Body()) {
    baseDamping_ = body->GetAngularDrag();
    mass_ = body->GetMass();
  }
  extraDamping_ = 0.0f;
  extraDampingTimer_ = kCollisionDampingTime;
  gravity_ = Physics::GetGravity().Magnitude();
}

void CarPhysics::Start() {
  LinkCompanions();
  if (replayMode_) return;
  SetGear(kNeutral);
  steerSensitivity_ = PlayerProgress::Instance().GetSensitivity();
  Rigidbody* body = Body();
  if (body && centreOfMass) {
    body->SetCenterOfMass(
        Vector3::Scale(centreOfMass->GetLocalPosition(), GetTransform().GetLocalScale()));
  }
  distance_ = 0.0f;
  driveTime_ = 0.0f;
  crashCount_ = 0;
  if (body) {
    Vector3 inertia = body->GetInertiaTensor();
    inertia.y *= 0.7f;
    body->SetInertiaTensor(inertia);
  }
  if (brakeLightMaterial) {
    brakeLightMaterial->SetFloat(Texts::Get(PhysicsCarTexts::kEmissionProperty), baseEmission);
    brakeLight_ = 0.0f;
  }
  if (CarAudio* audio = audio_.Get()) audio->HookUp();
}

// --- inputs ---

void CarPhysics::Throttle(float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  if (!automatic) {
    throttle_ = v;
  } else if (gear_ <= 0) {
    brake_ = v;
    if (autoEngage && v > 0.5f && speed_ < 5.0f) TryShift(kNeutral);
  } else {
    throttle_ = v;
    if (gear_ == kNeutral && autoEngage && v > 0.5f) TryShift(2);
  }
}

void CarPhysics::Brake(float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  if (!automatic) {
    brake_ = v;
  } else if (gear_ > kNeutral) {
    brake_ = v;
    if (autoEngage && v > 0.5f && speed_ < 5.0f) TryShift(kNeutral);
  } else if (gear_ == kNeutral) {
    brake_ = v;
    if (autoEngage && v > 0.5f && speed_ < 5.0f) TryShift(0);
  } else {
    throttle_ = v;
  }
}

void CarPhysics::ExtraBrake(float value) {
  extraBrake_ = std::clamp(value, 0.0f, 1.0f);
}

void CarPhysics::Handbrake(float value) {
  handbrake_ = value;
}

void CarPhysics::Steer(float value) {
  steer_ = value;
  if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SteerWheel(value);
}

void CarPhysics::SetSuspensionLevel(int level) {
  suspensionLevel = level;
  ApplySuspensionLevels();
}

void CarPhysics::SetAntiRollLevel(int level) {
  antiRollLevel = level;
  ApplyAntiRollLevel();
}

void CarPhysics::SetRideHeightLevel(int level) {
  rideHeightLevel = level;
  ApplySuspensionLevels();
}

// --- queries ---

float CarPhysics::ReplaySpeed() const {
  if (const ReplayPlayer* player = player_.Get()) return player->Speed();
  if (const SpeedSource* source = GetGameObject().GetComponent<SpeedSource>()) {
    return source->speed;
  }
  return 1.0f;
}

float CarPhysics::ReplaySignedSpeed() const {
  if (const ReplayPlayer* player = player_.Get()) return player->SignedSpeed();
  if (const SpeedSource* source = GetGameObject().GetComponent<SpeedSource>()) {
    return source->signedSpeed;
  }
  return 1.0f;
}

Vector3 CarPhysics::ReplayLocalVelocity() const {
  if (const ReplayPlayer* player = player_.Get()) return player->LocalVelocity();
  if (const SpeedSource* source = GetGameObject().GetComponent<SpeedSource>()) {
    return source->localVelocity;
  }
  return Vector3();
}

Vector3 CarPhysics::CurrentLocalVelocity() const {
  return replayMode_ ? ReplayLocalVelocity() : localVelocity_;
}

float CarPhysics::GearRatio() const {
  if (gear_ < 0 || gear_ >= static_cast<int>(gearRatios.size())) return 0.0f;
  return gearRatios[gear_];
}

float CarPhysics::FinalDriveFactor() const {
  return InLevelTable(finalDriveLevel) ? kFinalDriveByLevel[finalDriveLevel] : 1.0f;
}

// --- gears ---

void CarPhysics::SetGear(int gear) {
  gear_ = gear;
  if (gear == 0) {
    gearLabel_ = Texts::Get(CarTexts::kGearReverse);
  } else if (gear == kNeutral) {
    gearLabel_ = Texts::Get(CarTexts::kGearNeutral);
  } else {
    gearLabel_ = std::to_string(gear - 1);
  }
}

void CarPhysics::TryShift(int gear) {
  if (gear >= 0 && gear < static_cast<int>(gearRatios.size()) && handbrake_ < 0.1f &&
      gear != gear_) {
    ShiftTo(gear);
  }
}

void CarPhysics::ShiftTo(int gear) {
  justShifted_ = true;
  if (gear == 0 || (gear > 1 && (gear_ == 0 || gear_ == 1))) driveEngaged.Raise(gear != 0);
  if (CockpitAnimator* cockpit = cockpit_.Get()) {
    if (gear > gear_) cockpit->LeverUp();
    if (gear < gear_) cockpit->LeverDown();
  }
  SetGear(gear);
  throttle_ = 0.0f;
  gearChanged.Raise(gear);
}

void CarPhysics::AutoShift(WheelSet& wheels, float drivenRpm) {
  if (gear_ < 2) return;
  const float x = wheels.SmoothDrivenRpm(drivenRpm) * FinalDriveFactor() * finalDrive;
  if (x <= 10.0f) return;
  const float limit = (maxRpm - 100.0f) / x;
  int wanted = 2;
  for (int i = static_cast<int>(gearRatios.size()) - 2; i >= 2; --i) {
    if (gearRatios[i] > limit) {
      wanted = i + 1;
      break;
    }
  }
  // Nearly every step wants the gear the car is in, which leaves nothing to try.
  if (wanted != gear_) TryShift(wanted);
}

// --- recording and replay copies ---

std::shared_ptr<ReplayRecording> CarPhysics::Recording() const {
  const ReplayRecorder* recorder = recorder_.Get();
  return recorder ? recorder->CurrentRecording() : nullptr;
}

std::shared_ptr<ReplayRecording> CarPhysics::StopRecording(bool overwrite, bool save, bool* saved) {
  if (saved) *saved = false;
  // A recorder added after the car was created is found here.
  if (!recorder_) recorder_ = Ref<ReplayRecorder>(GetGameObject().GetComponent<ReplayRecorder>());
  ReplayRecorder* recorder = recorder_.Get();
  if (!recorder) return nullptr;
  const bool write = save && (overwrite || !recorder->RecordingFileExists());
  return recorder->FinishRecording(write, std::trunc(distance_), saved);
}

void CarPhysics::HideForReplay(bool on) {
  for (const Ref<GameObject>& object : replayHiddenObjects) {
    if (object) object->SetActive(on);
  }
  if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SetEnabled(on);
}

void CarPhysics::ShowForReplay(bool on) {
  for (const Ref<GameObject>& object : replayShownObjects) {
    if (object) object->SetActive(on);
  }
}

// --- levels ---

void CarPhysics::ApplySuspensionLevels() {
  if (!wheelSet_) return;
  const float spring = gravity_ * mass_ / 8.0f * (1.0f + static_cast<float>(suspensionLevel));
  for (int i = 0; i < 4; ++i) {
    CarWheel* wheel = wheelSet_->WheelAt(i);
    if (!wheel) continue;
    if (InLevelTable(suspensionLevel)) {
      wheel->SetTargetPosition(kSpringTargetByLevel[suspensionLevel] *
                               (1.0f - static_cast<float>(rideHeightLevel) / 12.0f));
    }
    wheel->SetSuspensionTravel(0.05f + 0.07f * static_cast<float>(rideHeightLevel));
    wheel->SetSpring(spring);
    wheel->SetDamper(spring / 8.0f);
  }
}

void CarPhysics::ApplyAntiRollLevel() {
  if (AntiRollBar* bar = antiRoll_.Get()) {
    bar->stiffness = InLevelTable(antiRollLevel) ? kAntiRollByLevel[antiRollLevel] : 1000.0f;
  }
}

void CarPhysics::ApplyUpgradeLevels() {
  maxTorque = baseTorque * (1.0f + kTorqueStep * static_cast<float>(engineLevelA) +
                            kTorqueStep * static_cast<float>(engineLevelB));
  brakeTorque = baseBrakeTorque * (1.0f + kBrakeStep * static_cast<float>(brakeLevel));
  sideStiffness = baseSideStiffness + kStiffnessStep * static_cast<float>(handlingLevel);
}

// --- the physics step ---

void CarPhysics::FixedUpdate() {
  const float dt = Time::FixedDeltaTime();
  if (replayMode_) {
    UpdateWheelVisuals(true, dt);
    if (const GhostCar* ghost = ghost_.Get(); ghost && ghost->mode == GhostMode::REPLAY) {
      if (WheelSet* wheels = wheelSet_.Get()) wheels->UpdateReplayWheels(dt);
    }
    return;
  }
  Rigidbody* body = Body();
  WheelSet* wheels = wheelSet_.Get();
  if (!body || body->IsKinematic() || !wheels) return;

  if (rearWheelsDriven && frontWheelsDriven) {
    wheels->driveType = WheelSet::kAllWheel;
  } else if (rearWheelsDriven) {
    wheels->driveType = WheelSet::kRearWheel;
  } else if (frontWheelsDriven) {
    wheels->driveType = WheelSet::kFrontWheel;
  }

  // The car's axes from one read of its matrix: the velocity in them, and the nose for the push.
  const FrameAxes axes(GetTransform());
  const Vector3 v = axes.ToLocal(body->GetVelocity()) * kVelocityScale;
  localVelocity_ = v;
  speed_ = v.Magnitude() * 3.6f;
  signedSpeed_ = v.z < 0.0f ? -speed_ : speed_;
  distance_ += dt * speed_ / 3.6f;
  driveTime_ += dt;

  // A car sliding sideways is pushed on along its nose, so that a slide carries speed.
  if (std::abs(v.z) > 2.0f) {
    body->AddForce(axes.forward * (std::abs(2.0f * v.x * mass_ / v.z) * 0.01f));
  }
  // The driven wheels turn as the last step left them until the next one: the gearbox and the
  // engine both smooth this one reading.
  const float drivenRpm = wheels->DrivenWheelMeanRpm();
  if (automatic) AutoShift(*wheels, drivenRpm);
  UpdateWheelVisuals(false, dt);
  // The wheels take the step's commands in one pass at its end; each command is still worked
  // out here, from the same state as when it was handed over on the spot.
  WheelSet::Commands commands;
  WorkOutBrakes(commands);
  commands.steerAngle = WorkOutSteering();
  UpdateEngine(*wheels, dt, drivenRpm);
  UpdateBrakeLights(dt);

  if (extraDamping_ != 0.0f) {
    extraDampingTimer_ -= dt;
    if (extraDampingTimer_ < 0.0f) {
      extraDamping_ = 0.0f;
      extraDampingTimer_ = kCollisionDampingTime;
    }
  }
  body->SetAngularDrag(speed_ < kDampingSpeed
                           ? extraDamping_ + baseDamping_
                           : extraDamping_ +
                                 baseDamping_ * (1.0f + (speed_ - kDampingSpeed) * 0.2f));
  commands.sidewaysStiffness = speed_ < kSideStiffnessSpeed ? baseSideStiffness : sideStiffness;
  if (liveTuning) {
    ApplySuspensionLevels();
    ApplyAntiRollLevel();
    ApplyUpgradeLevels();
  }
  liftDetector_.Update(dt, throttle_, kThrottleLiftRate);
  commands.driveTorque =
      torqueMultiplier * engineTorque_ * GearRatio() * FinalDriveFactor() * finalDrive;
  wheels->Step(commands, dt);
  if (CarAudio* audio = audio_.Get()) audio->Step(dt);
}

void CarPhysics::WorkOutBrakes(WheelSet::Commands& commands) const {
  commands.handbrakeTorque = handbrake_ * brakeTorque;
  const float hold = speed_ < 5.0f && (gear_ == kNeutral || throttle_ <= 0.4f) ? 1.0f : 0.0f;
  commands.brakeTorque = brakeTorque * (extraBrake_ + brake_ + hold);
}

float CarPhysics::WorkOutSteering() {
  if (speed_ > 50.0f) steerScale_ = 1.0f - (speed_ - 50.0f) * steerReduction * 0.01f;
  return steerScale_ * steer_ * maxSteerAngle;
}

void CarPhysics::UpdateEngine(WheelSet& wheels, float dt, float drivenRpm) {
  engineRpm_ = std::max(WheelEngineRpm(wheels, dt, drivenRpm), idleRpm);
  rpmRate_ = gear_ == kNeutral
                 ? 0.0f
                 : std::clamp((engineRpm_ - previousRpm_) / kRpmPerRadPerSecond, -10.0f, 10.0f);
  engineTorque_ = WorkOutEngineTorque();
  previousRpm_ = engineRpm_;
}

float CarPhysics::WheelEngineRpm(WheelSet& wheels, float dt, float drivenRpm) {
  if (gear_ == kNeutral) {
    const float r = previousRpm_ + engineTorque_ / engineInertia * dt * kRpmPerRadPerSecond;
    wheelRpm_ = r;
    return r;
  }
  const float target =
      wheels.SmoothDrivenRpm(drivenRpm) * GearRatio() * FinalDriveFactor() * finalDrive;
  if (std::abs(target - wheelRpm_) >= 1000.0f || catchingUp_ || justShifted_) {
    catchingUp_ = true;
    wheelRpm_ += (target - wheelRpm_) * std::clamp(3.0f * dt, 0.0f, 1.0f);
    if (std::abs(target - wheelRpm_) < 50.0f) {
      catchingUp_ = false;
      justShifted_ = false;
    }
    return wheelRpm_;
  }
  wheelRpm_ = target;
  return target;
}

float CarPhysics::WorkOutEngineTorque() {
  const float rpm = engineRpm_;
  engineBraking_ = (rpm > -idleRpm && rpm < idleRpm + 20.0f)
                       ? 0.0f
                       : engineBrakeCoefficient * (1.0f + rpm / kRpmPerRadPerSecond);
  inertiaTorque_ = gear_ == kNeutral ? 0.0f : rpmRate_ * 30.0f;
  const float pedal = rpm > maxRpm ? 0.0f : throttle_;
  return pedal * (maxTorque + engineBraking_) - engineBraking_ - inertiaTorque_;
}

void CarPhysics::UpdateBrakeLights(float dt) {
  Material* material = brakeLightMaterial.get();
  if (!material) return;
  const bool braking = brake_ > 0.01f || extraBrake_ > 0.01f;
  const std::string& property = Texts::Get(PhysicsCarTexts::kEmissionProperty);
  if (braking && brakeLight_ < baseEmission + 2.0f) {
    brakeLight_ += dt / 0.03f;
    material->SetFloat(property, brakeLight_);
  } else if (!braking && brakeLight_ > baseEmission) {
    brakeLight_ -= dt / 0.03f;
    material->SetFloat(property, brakeLight_);
  }
  for (const Ref<LightFlare>* flare : {&brakeFlareLeft, &brakeFlareRight}) {
    if (LightFlare* f = flare->Get()) f->SetLit(braking);
  }
}

void CarPhysics::LateUpdate() {
  if (showDebugOverlay) CarDebugOverlay::Draw(*this);
}

void CarPhysics::UpdateWheelVisuals(bool replay, float dt) {
  // Only a replay copy hands its wheels the rays it casts for them.
  WheelSet* wheels = replay ? wheelSet_.Get() : nullptr;
  float spinRate = 0.0f;
  if (replay) {
    const float s = ReplaySpeed();
    const float sv = ReplaySignedSpeed();
    spinRate = s < 0.025f  ? 0.0f
               : s < 0.06f ? sv / s * 30.0f
               : s < 40.0f ? sv / s * 900.0f
                           : sv * 22.5f;
  }
  PhysicsWheel* colliders[4] = {frontLeftWheel.Get(), frontRightWheel.Get(), rearLeftWheel.Get(),
                                rearRightWheel.Get()};
  if (const PhysicsWheel* frontLeft = colliders[0]) {
    if (replay) {
      displaySteer_ = player_ ? player_->SteerAngle() : 0.0f;
    } else {
      displaySteer_ += (frontLeft->GetSteerAngle() - displaySteer_) *
                       std::clamp(dt * steerSensitivity_ * 1.5f, 0.0f, 1.0f);
    }
  }
  // The front meshes show the smoothed steering, the rear left none, the rear right its
  // collider's; the right-hand ones face outwards.
  const Quaternion frontYaw = YawByHalfAngle(displaySteer_ * Mathf::Deg2Rad * 0.5f);
  const float rearRightSteer = colliders[3] ? colliders[3]->GetSteerAngle() : 0.0f;
  const Quaternion yaws[4] = {frontYaw, HalfTurnMore(frontYaw), Quaternion::Identity(),
                              HalfTurnMore(YawByHalfAngle(rearRightSteer * Mathf::Deg2Rad * 0.5f))};
  Transform* meshes[4] = {frontLeftMesh.Get(), frontRightMesh.Get(), rearLeftMesh.Get(),
                          rearRightMesh.Get()};
  WheelMeshPlacer placer;
  for (int i = 0; i < 4; ++i) {
    PhysicsWheel* collider = colliders[i];
    if (!collider) continue;
    const Transform& frame = collider->GetTransform();
    Transform* mesh = meshes[i];
    if (replay) {
      const Vector3 centre = frame.TransformPoint(collider->GetCenter());
      const Vector3 up = frame.Up();
      const float travel = collider->GetSuspensionDistance();
      const float radius = collider->GetRadius();
      RaycastHit rayHit;
      const bool onGround = Physics::Raycast(centre, -up, rayHit, travel + radius);
      if (wheels) {
        if (CarWheel* wheel = wheels->WheelAt(i)) {
          wheel->StoreRayHit(onGround ? rayHit : RaycastHit());
        }
      }
      if (mesh) {
        placer.Place(*mesh, frame, onGround ? rayHit.point + up * radius : centre - up * travel,
                     SpinThenYaw(spinAngles_[i], yaws[i]));
      }
    } else if (mesh) {
      // A live wheel probed the same line down from its top in the last step: the travel it
      // found places the mesh without a second ray. Its contact point is where the body was
      // before that step moved it, and would leave the mesh a step's way behind at speed.
      placer.PlaceLive(*mesh, *collider, frame, SpinThenYaw(spinAngles_[i], yaws[i]));
    }
    const bool left = i % 2 == 0;
    const float turn = replay ? spinRate * dt : collider->GetRpm() * 6.0f * dt;
    spinAngles_[i] = SpinOn(spinAngles_[i], left ? turn : -turn);
  }
}

// --- collisions ---

void CarPhysics::OnCollisionEnter(const Collision& collision) {
  // The road is touched all the time and counts for nothing; traffic is a hit.
  const std::int32_t roadMask = PhysicsLayers::RoadMask();
  const int layerA = roadMask ? std::countr_zero(static_cast<std::uint32_t>(roadMask)) : -1;
  const int layerB = PhysicsLayers::TrafficLayer();
  bool touchesA = false;
  bool touchesB = false;
  bool touchesOther = false;
  for (const ContactPoint& contact : collision.Contacts()) {
    const Collider* mine = contact.thisCollider.Get();
    const Collider* other = contact.otherCollider.Get();
    const int myLayer = mine ? mine->GetGameObject().GetLayer() : -1;
    const int otherLayer = other ? other->GetGameObject().GetLayer() : -1;
    touchesA |= myLayer == layerA || otherLayer == layerA;
    touchesB |= otherLayer == layerB;
    touchesOther |= otherLayer != layerA && otherLayer != layerB;
  }
  if (touchesB) {
    hit.Raise();
    if (!touchesOther) crash.Raise();
    if (touchesOther && !touchesA) {
      ++crashCount_;
      crash.Raise();
    }
    return;
  }
  if (touchesA) return;
  extraDamping_ = kCollisionDamping;
  if (touchesOther) {
    ++crashCount_;
    crash.Raise();
  }
}

}  // namespace vex
