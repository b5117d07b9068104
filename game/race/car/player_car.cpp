#include "game/race/car/player_car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/car/car_companions.hpp"
#include "game/race/common/run_math.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/presentation/car_lighting.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/presentation/view_object_sets.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

namespace {
constexpr float kRaceTimeScale = RunTuning::raceTimeScale;
constexpr float kHighSpeedKmh = RunTuning::highSpeed;

float Finite(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}
}  // namespace

void PlayerCar::Awake() {
  showroom = IsDisplayScene();
  GameObject& object = GetGameObject();
  drivetrain_ = Ref<PlayerDrivetrain>(object.GetComponent<PlayerDrivetrain>());
  wheelEffects_ = Ref<WheelEffects>(object.GetComponent<WheelEffects>());
  cockpit_ = Ref<CockpitAnimator>(object.GetComponent<CockpitAnimator>());
  lighting_ = Ref<CarLighting>(object.GetComponent<CarLighting>());
  viewSets_ = Ref<ViewObjectSets>(object.GetComponent<ViewObjectSets>());
  lamps_ = object.GetComponent<ICarLamps>();
  tuning_ = Ref<CarTuning>(object.GetComponent<CarTuning>());
  if (!tuning_) {
    // The movement model needs mass, wheel radius and braking: a car without its tuning gets the
    // stock values.
    Log::Warning("Player car {}: no car tuning on the template, using stock values",
                 object.GetName());
    tuning_ = Ref<CarTuning>(object.AddComponent<CarTuning>());
  }
  for (std::size_t i = 0; i < object.ChildCount() && !exhaust_; ++i) {
    GameObject* child = object.GetChild(i);
    exhaust_ = child->GetComponentInChildren<ICarExhaust>(true);
    if (exhaust_) exhaustObject_ = Ref<Object>(dynamic_cast<Object*>(exhaust_));
  }
  tuning_->Link(drivetrain_.Get(), wheelEffects_.Get());
  if (exhaust_) exhaust_->Bind(*this);
  if (PlayerDrivetrain* engine = drivetrain_.Get()) {
    engine->nitroAvailabilityChanged.Add(
        this, [this](bool available) { nitroAvailableChanged_.Raise(available); });
    engine->gearChangedEvent.Add(this, [this](int newGear) { gearChanged_.Raise(newGear); });
    engine->boostChanged.Add(this, [this](bool boosting) { boostChanged_.Raise(boosting); });
  }

  if (const BoxCollider* box = bodyCollider.Get()) {
    const Vector3 size = box->GetSize();
    const Vector3 scale = box->GetTransform().GetLossyScale();
    bodyWidth = size.x * scale.x;
    bodyHeight = size.y * scale.y;
    bodyLength = size.z * scale.z;
  }
  if (GameObject* effect = crashEffect.Get()) {
    effect->SetActive(false);
    crashEffectZ = effect->GetTransform().GetLocalPosition().z;
  }
  bumpTimer_ = std::make_unique<RunTimer>(0.1f, std::string(), false);
  contacts_.reserve(3);
  startZ = 0.0f;
  preRun = true;
  speed = minimumStartSpeed;
}

void PlayerCar::CheckTemplateOnce() {
  if (templateChecked_) return;
  templateChecked_ = true;
  if (!bodyCollider || !yawPivot || !pitchPivot || !rollPivot) {
    Log::Warning(
        "Player car {}: the template lacks its body collider or a pivot; the car drives "
        "without contacts or body motion",
        GetGameObject().GetName());
  }
}

void PlayerCar::OnEnable() {
  if (!firstEnable_) return;
  firstEnable_ = false;
  if (GameObject* hidden = hiddenAtStart.Get()) hidden->SetActive(false);
  if (!showroom) {
    if (LevelCatalog::Instance().CurrentTimeOfDay() != TimeOfDay::Morning) SetHeadlights(true);
  } else if (GameObject* mirrored = menuMirroredPart.Get()) {
    Transform& part = mirrored->GetTransform();
    Vector3 position = part.GetLocalPosition();
    position.x = -position.x;
    part.SetLocalPosition(position);
    Vector3 scale = part.GetLocalScale();
    scale.x = -scale.x;
    part.SetLocalScale(scale);
  }
  if (WheelEffects* wheels = wheelEffects_.Get()) wheels->wheelRadius = tuning_->wheelRadius;
  ApplySoundLevel();
  soundListener_ = SettingsEvents::soundEffectsChanged.Add(this, &PlayerCar::ApplySoundLevel);
  ResetStatistics();
  ResetMotionWithFade(false);
}

void PlayerCar::OnDestroy() {
  SettingsEvents::soundEffectsChanged.Remove(soundListener_);
  SettingsEvents::mirrorsChanged.Remove(mirrorListener_);
  if (crashShake_) crashShake_->Stop();
}

float PlayerCar::Grip() const {
  return tuning_ ? tuning_->Grip() : 0.8f;
}

float PlayerCar::AudioFade() const {
  return AudioFadeHub::GetOrCreate().fade;
}

void PlayerCar::Update() {
  if (showroom) return;
  CheckTemplateOnce();
  const float dt = Time::DeltaTime();
  const float s = dt / kRaceTimeScale;
  const float grip = Grip();
  steerResponse = steerResponseBase + steerResponsePerKmh * speedKmh + grip * 0.08f + 4.0f;
  lateralScale = grip * 8.0f + speedKmh * lateralSpeedPerKmh;
  if (!preRun) distance = GetTransform().GetPosition().z - startZ;

  crashedThisFrame_ = false;
  if (crashed) {
    speed = 0.0f;
    acceleration = 0.0f;
    steerSmoothed = 0.0f;
    StopScrapeSound();
    SetNitroButton(false);
  } else {
    const LevelCatalog& catalog = LevelCatalog::Instance();
    if (catalog.CurrentMode() != GameMode::FREEWorld &&
        catalog.CurrentLaneLayout() == LaneLayout::DualLine) {
      OppositeLaneStep(dt);
    }
    chainResistance = 0.0f;
    chainMass = 0.0f;
    leftZoneCar = nullptr;
    rightZoneCar = nullptr;
    ContactStep(dt, s);

    LateralStep(dt, s);
    appliedSteering = steering;
    wheelTurn = wheelTurnSmoother_.Step(wheelTurn, steering, 1.0f / (0.8f * steerResponse),
                                        Mathf::Infinity, dt);
    if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SteerWheel(wheelTurn);

    if (!halted || haltKeepsMinimum) {
      if (haltKeepsMinimum) {
        acceleration = 0.0f;
        speed = minimumRunSpeed;
      }
      acceleration = ForceModel(s, speed, steering, chainResistance, chainMass, false);
      const PlayerDrivetrain* engine = drivetrain_.Get();
      float pitchInput = acceleration;
      float integrated = acceleration;
      const bool atLimiter = engine && engine->AtLimiter();
      if (atLimiter || (throttle < 0.05f && brake < 0.05f) ||
          (throttle >= 0.05f && acceleration < 0.0f) || (brake >= 0.05f && acceleration > 0.0f)) {
        pitchInput = 0.0f;
      } else if (speed < minimumRunSpeed + 0.01f) {
        pitchInput = std::clamp(pitchInput, 0.0f, 200.0f);
        integrated = std::clamp(integrated, 0.0f, 200.0f);
      }
      FeelStep(dt, integrated, lateralAcceleration);
      if (!crashedThisFrame_) IntegrateSpeed(dt, integrated, false);
      BodyMotion(s, pitchInput);
    }
    ScrapeStep(s);
  }

  if (WheelEffects* wheels = wheelEffects_.Get()) {
    PlayerDrivetrain* engine = drivetrain_.Get();
    const bool gearJustChanged = gearChangedEdge_.Update(engine && engine->TakeGearChanged());
    wheels->MarksStep(dt, speed, throttle, brake, steerSmoothed, acceleration, gearJustChanged);
  }
  WindStep();
}

void PlayerCar::OppositeLaneStep(float dt) {
  const float x = GetTransform().GetPosition().x;
  if (x <= -0.01f) {
    if (lastLateralX > -0.01f) oppositeLaneChanged_.Raise(true);
    oppositeLaneTime += dt;
    oppositeLaneStreak += dt;
  } else if (x >= 0.01f && lastLateralX < 0.01f) {
    oppositeLaneChanged_.Raise(false);
    oppositeLaneStreak = 0.0f;
  }
  lastLateralX = x;
}

float PlayerCar::ForceModel(float step, float speedNow, float steer, float resistance,
                            float trainMass, bool silent) {
  float wheelRpm = speedNow / (0.32f * 6.28f) * 60.0f;
  if (WheelEffects* wheels = wheelEffects_.Get()) {
    wheels->WheelStep(step, speedNow, steer * 7.0f, silent);
    wheelRpm = wheels->wheelRpm;
  }
  float torque = 0.0f;
  bool shifting = false;
  if (PlayerDrivetrain* engine = drivetrain_.Get()) {
    engine->automatic = automaticGearbox;
    torque = engine->Step(step, wheelRpm, silent);
    shifting = engine->IsShifting();
  }
  const CarTuning& values = *tuning_;
  const float radius = values.wheelRadius > 0.0f ? values.wheelRadius : 0.284f;
  const float mass = values.mass;
  const float drag = values.Drag();
  const float braking = values.Braking();

  float brakeTerm = 0.0f;
  if (speedNow > minimumRunSpeed + 0.2f) {
    brakeTerm = -brake * braking / 10.0f;
  } else if (speedNow < -0.5f) {
    brakeTerm = brake * braking / 10.0f;
  }
  float driveTerm = 0.0f;
  if (!shifting && brake <= 0.5f && mass + trainMass > 0.0f) {
    const float v = speedNow;
    driveTerm = (torque / radius -
                 (600.0f * resistance + resistance * v * v + drag * v * v + 18.0f * drag * v)) /
                (mass + trainMass);
  }
  // A zero step holds no change of lateral speed to measure.
  if (step > 0.0f) {
    lateralAcceleration = (lateralSpeed - previousLateralSpeed) / step / kRaceTimeScale;
  }
  previousLateralSpeed = lateralSpeed;
  return Finite((brakeTerm + driveTerm) / kRaceTimeScale, 0.0f);
}

void PlayerCar::IntegrateSpeed(float step, float accelerationValue, bool silent) {
  const float old = speed;
  const float minimum = preRun ? minimumStartSpeed : minimumRunSpeed;
  speed = std::clamp(Finite(old + step * accelerationValue, old), minimum, 100000.0f);
  const float kmh = speed * 3.6f;
  if (LevelCatalog::Instance().CurrentMode() != GameMode::FREEWorld) {
    if (kmh >= kHighSpeedKmh) {
      if (speedKmh < kHighSpeedKmh) highSpeedChanged_.Raise(true);
      highSpeedTime += step;
      highSpeedStreak += step;
    } else if (speedKmh >= kHighSpeedKmh) {
      highSpeedChanged_.Raise(false);
      highSpeedStreak = 0.0f;
    }
  }
  speedKmh = kmh;
  topSpeedKmh = std::max(topSpeedKmh, kmh);
  if (silent) return;
  Transform& transform = GetTransform();
  const Vector3 position = transform.GetPosition();
  const float targetZ = position.z + old * step + 0.5f * accelerationValue * step * step;
  transform.SetPosition(
      Vector3::MoveTowards(position, Vector3(position.x, position.y, targetZ), 100.0f));
}

void PlayerCar::LateralStep(float dt, float s) {
  const float steer = chainMass == 0.0f ? steering : steering * 0.25f;
  float frontLeftX = GetTransform().GetPosition().x - bodyWidth / 2.0f;
  float frontRightX = GetTransform().GetPosition().x + bodyWidth / 2.0f;
  if (const BoxCollider* box = bodyCollider.Get()) {
    const Transform& frame = box->GetTransform();
    const Vector3 centre = box->GetCenter();
    const Vector3 half = box->GetSize() * 0.5f;
    frontLeftX = frame.TransformPoint(centre + Vector3(-half.x, 0.0f, half.z)).x;
    frontRightX = frame.TransformPoint(centre + Vector3(half.x, 0.0f, half.z)).x;
  }
  Transform* yaw = yawPivot.Get();
  const float railImpact = std::fabs(lateralSpeed / 11.0f);
  const auto moveX = [this](float targetX, float maxStep) {
    Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition();
    position.x = Mathf::MoveTowards(position.x, targetX, maxStep);
    transform.SetPosition(position);
  };

  if ((frontLeftX < -kRoadEdge && steer < 0.01f) || (frontRightX > kRoadEdge && steer > -0.01f)) {
    const bool left = frontLeftX < -kRoadEdge && steer < 0.01f;
    PlayImpactSound(railImpact, false);
    steerSmoothed = 0.0f;
    lateralSpeed = 0.0f;
    if (yaw) {
      yaw->SetLocalRotation(
          Quaternion::RotateTowards(yaw->GetLocalRotation(), Quaternion::Identity(), 0.03f));
    }
    scraping = true;
    if (GameObject* sparks = (left ? leftSparks : rightSparks).Get()) sparks->SetActive(true);
    return;
  }
  if (steer < 0.0f && frontLeftX < leftCarEdge + 0.2f && sideUnresolved) {
    steerSmoothed = 0.0f;
    moveX(leftCarEdge + bodyWidth / 2.0f + 0.0005f, 0.2f);
    if (yaw) {
      yaw->SetLocalRotation(Quaternion::RotateTowards(yaw->GetLocalRotation(),
                                                      Quaternion::Euler(0.0f, pinYaw, 0.0f), 2.0f));
    }
    PlayImpactSound(railImpact, false);
    return;
  }
  if (steer > 0.0f && frontRightX > rightCarEdge - 0.2f && sideUnresolved) {
    steerSmoothed = 0.0f;
    moveX(rightCarEdge - bodyWidth / 2.0f - 0.0005f, 0.2f);
    if (yaw) {
      yaw->SetLocalRotation(Quaternion::RotateTowards(yaw->GetLocalRotation(),
                                                      Quaternion::Euler(0.0f, pinYaw, 0.0f), 1.5f));
    }
    PlayImpactSound(railImpact, false);
    return;
  }

  if (GameObject* sparks = leftSparks.Get()) sparks->SetActive(false);
  if (GameObject* sparks = rightSparks.Get()) sparks->SetActive(false);
  impactReady = true;
  scraping = false;
  steerSmoothed = lateralSmoother_.Step(steerSmoothed, steer, 1.0f / steerResponse,
                                        lateralRateFactor * steerResponse / 6.0f, dt);
  lateralSpeed = steerSmoothed * lateralScale;
  Transform& transform = GetTransform();
  Vector3 position = transform.GetPosition();
  position.x += s * lateralSpeed;
  transform.SetPosition(position);
  if (yaw) {
    const float grip = Grip();
    const float reach = yawFactor + grip;
    const float target =
        std::clamp(steer * (reach - std::min(reach, speedKmh * 0.01f)), -13.0f, 13.0f);
    const float current = yaw->GetLocalEulerAngles().y;
    const float next =
        Mathf::SmoothDampAngle(current, target, yawVelocity_, 1.0f / (0.8f * steerResponse),
                               yawRateFactor * steerResponse / 6.0f, dt);
    yaw->SetLocalRotation(Quaternion::Euler(0.0f, next, 0.0f));
  }
}

void PlayerCar::ResetMotion(bool atMinimumSpeed) {
  crashed = false;
  if (atMinimumSpeed) speed = minimumRunSpeed;
  SetGear(atMinimumSpeed ? 2 : 3, true);
  steering = rawSteering = 0.0f;
  wheelTurn = 0.0f;
  if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SteerWheel(wheelTurn);
}

void PlayerCar::ResetMotionWithFade(bool atMinimumSpeed) {
  ResetMotion(atMinimumSpeed);
  AudioFadeHub::GetOrCreate().FadeTo(1.0f, 0.7f);
}

void PlayerCar::ShiftBy(float x, float y, float z) {
  Transform& transform = GetTransform();
  transform.SetPosition(transform.GetPosition() + Vector3(x, y, z));
  startZ += z;
}

void PlayerCar::SetGear(int newGear, bool silent) {
  gear = newGear;
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->SetGear(newGear, silent);
}

void PlayerCar::RequestGear(int newGear) {
  const int ratioCount = drivetrain_ ? static_cast<int>(drivetrain_->gearRatios.size()) : 0;
  if (newGear <= 0 || newGear >= ratioCount || newGear == gear) return;
  if (newGear > 1 && gear <= 1) driveDirectionChanged_.Raise(true);
  SetGear(newGear, false);
  throttle = 0.0f;
}

void PlayerCar::SetThrottle(float value) {
  value = std::clamp(Finite(value, 0.0f), 0.0f, 1.0f);
  if (automaticGearbox) {
    if (gear == PlayerDrivetrain::kReverse) {
      brake = value;
      if (autoReverse && value > 0.5f && speed < 5.0f) RequestGear(PlayerDrivetrain::kNeutral);
    } else {
      throttle = value;
      if (autoReverse && value > 0.5f && gear == PlayerDrivetrain::kNeutral) RequestGear(2);
    }
  } else {
    throttle = value;
  }
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->throttle = throttle;
}

void PlayerCar::SetBrake(float value) {
  value = std::clamp(Finite(value, 0.0f), 0.0f, 1.0f);
  if (automaticGearbox) {
    if (gear >= 2) {
      brake = value;
      if (autoReverse && value > 0.5f && speed < 5.0f) RequestGear(PlayerDrivetrain::kNeutral);
    } else if (gear == PlayerDrivetrain::kNeutral) {
      brake = value;
      if (autoReverse && value > 0.5f && speed < 5.0f) RequestGear(PlayerDrivetrain::kReverse);
    } else {
      throttle = value;
    }
  } else {
    brake = value;
  }
  if (lamps_) lamps_->SetBrakeLamps(brake > 0.05f);
}

bool PlayerCar::AreBrakeLightsLit() const {
  return lamps_ && lamps_->AreBrakeLampsOn();
}

void PlayerCar::SetSteering(float value) {
  steering = rawSteering = std::clamp(Finite(value, 0.0f), -1.0f, 1.0f);
}

void PlayerCar::ShiftUpPressed(bool held) {
  if (!automaticGearbox && held && !shiftUpHeld_) RequestGear(gear + 1);
  shiftUpHeld_ = held;
}

void PlayerCar::ShiftDownPressed(bool held) {
  if (!automaticGearbox && held && !shiftDownHeld_) RequestGear(gear - 1);
  shiftDownHeld_ = held;
}

void PlayerCar::SetGearSelector(GearSelector selector) {
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->gearSelector = selector;
}

void PlayerCar::SetAutomaticGearbox(bool automatic) {
  automaticGearbox = automatic;
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->automatic = automatic;
}

void PlayerCar::SetLightSwitch(bool on) {
  if (lamps_) lamps_->SetLightSwitch(on);
}
bool PlayerCar::IsLightSwitchOn() const {
  return lamps_ && lamps_->IsLightSwitchOn();
}
void PlayerCar::SetHeadlights(bool on) {
  if (lamps_) lamps_->SetHeadlights(on);
}
bool PlayerCar::AreHeadlightsOn() const {
  return lamps_ && lamps_->AreHeadlightsOn();
}

void PlayerCar::SetNitroButton(bool held) {
  PlayerDrivetrain* engine = drivetrain_.Get();
  if (!engine) return;
  engine->SetNitroButton(held);
  if (held && engine->nitro > 0.0f) nitroUsed = true;
}

bool PlayerCar::IsBoosting() const {
  return drivetrain_ && drivetrain_->boosting;
}

void PlayerCar::SetNitroAmount(float amount) {
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->SetNitroAmount(amount);
}

float PlayerCar::GetNitroAmount() const {
  return drivetrain_ ? drivetrain_->nitro : 0.0f;
}

bool PlayerCar::IsExhaustFlameShown() const {
  return exhaustObject_ && exhaust_->IsFlameShown();
}

bool PlayerCar::IsCrashEffectShown() const {
  const GameObject* effect = crashEffect.Get();
  return effect && effect->IsActiveSelf();
}

void PlayerCar::ResetStatistics() {
  distance = 0.0f;
  topSpeedKmh = 0.0f;
  nitroUsed = false;
  spareCounter = 0;
  oppositeLaneTime = 0.0f;
  overtakeCount = 0;
  highSpeedStreak = 0.0f;
  oppositeLaneStreak = 0.0f;
  highSpeedTime = 0.0f;
}

void PlayerCar::BeginRun(bool setStartMark) {
  crashed = false;
  if (setStartMark && startZ == 0.0f) startZ = GetTransform().GetPosition().z;
  preRun = false;
  AudioFadeHub::GetOrCreate().FadeTo(1.0f, 0.6f);
  if (GameObject* effect = crashEffect.Get()) effect->SetActive(false);
  halted = false;
  haltKeepsMinimum = false;
}

void PlayerCar::HaltRun(bool keepMinimum) {
  AudioFadeHub::GetOrCreate().FadeTo(0.0f, 0.2f);
  haltKeepsMinimum = keepMinimum;
  halted = true;
}

float PlayerCar::GetRpm() const {
  return drivetrain_ ? drivetrain_->rpm : 0.0f;
}
float PlayerCar::GetMaxRpm() const {
  return drivetrain_ ? drivetrain_->maxRpm : 0.0f;
}
float PlayerCar::GetRevGaugeA() const {
  return drivetrain_ ? drivetrain_->revGaugeA : 0.0f;
}
float PlayerCar::GetRevGaugeB() const {
  return drivetrain_ ? drivetrain_->revGaugeB : 0.0f;
}

const std::string& PlayerCar::GetGearLabel() const {
  static const std::string kNone;
  return drivetrain_ ? drivetrain_->GearLabel() : kNone;
}

int PlayerCar::GetDistance() const {
  return Mathf::SaturatingToInt(Finite(distance, 0.0f));
}

float PlayerCar::GetMass() const {
  return tuning_ ? tuning_->mass : 0.0f;
}

}  // namespace vex
