/*
 * Runs the player car frame by frame, from driver input to a new speed and position. Awake gathers
 * the components and passes the drivetrain's events on as the car's own. Input setters write
 * throttle, brake, steering and gear, which Update then uses: contacts and lateral motion come
 * first, then GatherMotion steps the wheels and drivetrain, PlayerMotion works out the result and
 * ApplySpeed stores it. BeginRun, HaltRun and ResetMotion switch the flags that decide which of
 * these steps take place.
 */
#include "game/race/car/player_car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/car/car_companions.hpp"
#include "game/race/car/engine_sound_layers.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

namespace {
constexpr float kRaceTimeScale = RunTuning::raceTimeScale;
constexpr float kHighSpeedKmh = RunTuning::highSpeed;

// Needed ahead of std::clamp, which hands a NaN straight back because its comparisons are all
// false.
float Finite(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}
}  // namespace

void PlayerCar::Awake() {
  showroom = IsDisplayScene();
  GameObject& object = GetGameObject();
  drivetrain_ = Ref<PlayerDrivetrain>(object.GetComponent<PlayerDrivetrain>());
  wheelEffects_ = Ref<WheelEffects>(object.GetComponent<WheelEffects>());
  viewParts_.Wake(object);
  lamps_.Wake(object);
  tuning_ = Ref<CarTuning>(object.GetComponent<CarTuning>());
  if (!tuning_) {
    // The movement model needs mass, wheel radius and braking: a car without its tuning gets the
    // stock values.
    Log::Warning("Player car {}: no car tuning on the template, using stock values",
                 object.GetName());
    tuning_ = Ref<CarTuning>(object.AddComponent<CarTuning>());
  }
  // Stops at the first child that holds an exhaust, in child order.
  for (std::size_t i = 0; i < object.ChildCount() && !exhaust_; ++i) {
    GameObject* child = object.GetChild(i);
    exhaust_ = child->GetComponentInChildren<ICarExhaust>(true);
    // The interface pointer can't tell whether its object still exists, so a Ref to the same
    // object is kept beside it for later checks.
    if (exhaust_) exhaustObject_ = Ref<Object>(dynamic_cast<Object*>(exhaust_));
  }
  // Comes after the stock tuning is added, so tuning_ is set whichever way it was obtained.
  tuning_->Link(drivetrain_.Get(), wheelEffects_.Get());
  if (exhaust_) exhaust_->Bind(*this);
  if (PlayerDrivetrain* engine = drivetrain_.Get()) {
    // Passed on so that listeners can subscribe to the car without knowing its drivetrain.
    engine->nitroAvailabilityChanged.Add(
        this, [this](bool available) { nitroAvailableChanged_.Raise(available); });
    engine->gearChangedEvent.Add(this, [this](int newGear) { gearChanged_.Raise(newGear); });
    engine->boostChanged.Add(this, [this](bool boosting) { boostChanged_.Raise(boosting); });
  }

  if (const BoxCollider* box = bodyCollider.Get()) {
    const Vector3 size = box->GetSize();
    const Vector3 scale = box->GetTransform().GetLossyScale();
    // World size, not local size: a box 2 wide at scale 0.9 gives a body width of 1.8.
    bodyWidth = size.x * scale.x;
    bodyHeight = size.y * scale.y;
    bodyLength = size.z * scale.z;
  }
  contacts_.Wake();
  feel_.Wake();
  startZ = 0.0f;
  preRun = true;
  speed = minimumStartSpeed;
}

void PlayerCar::CheckTemplateOnce() {
  if (templateChecked_) return;
  // Set before the check, so a faulty template is reported once and not every frame.
  templateChecked_ = true;
  if (!bodyCollider || !yawPivot || !pitchPivot || !rollPivot) {
    Log::Warning(
        "Player car {}: the template lacks its body collider or a pivot; the car drives "
        "without contacts or body motion",
        GetGameObject().GetName());
  }
}

void PlayerCar::OnEnable() {
  // The setup below must happen once: a second pass would flip the mirrored part back and add
  // another sound listener.
  if (!firstEnable_) return;
  firstEnable_ = false;
  if (GameObject* hidden = hiddenAtStart.Get()) hidden->SetActive(false);
  if (!showroom) {
    if (LevelCatalog::Instance().CurrentTimeOfDay() != TimeOfDay::Morning) SetHeadlights(true);
  } else if (GameObject* mirrored = menuMirroredPart.Get()) {
    Transform& part = mirrored->GetTransform();
    Vector3 position = part.GetLocalPosition();
    // Negating both position and scale on x reflects the part across its parent's centre plane.
    position.x = -position.x;
    part.SetLocalPosition(position);
    Vector3 scale = part.GetLocalScale();
    scale.x = -scale.x;
    part.SetLocalScale(scale);
  }
  // Wheel rotation and the movement model must use the same radius, and the tuning holds it.
  if (WheelEffects* wheels = wheelEffects_.Get()) wheels->wheelRadius = tuning_->wheelRadius;
  sounds_.ApplySoundLevel();
  soundListener_ =
      SettingsEvents::soundEffectsChanged.Add(this, [this] { sounds_.ApplySoundLevel(); });
  ResetStatistics();
  // Passing false keeps the starting speed from Awake and selects gear 3.
  ResetMotionWithFade(false);
}

void PlayerCar::OnDestroy() {
  SettingsEvents::soundEffectsChanged.Remove(soundListener_);
  viewParts_.Stop();
  feel_.Stop();
}

float PlayerCar::Grip() const {
  return tuning_ ? tuning_->Grip() : 0.8f;
}

// The order matters: contacts fill in the chain values and lateral motion the sideways speed
// before the forward step reads them, and the sounds and wheel marks come last to use the finished
// speed.
void PlayerCar::Update() {
  if (showroom) return;
  CheckTemplateOnce();
  const float dt = Time::DeltaTime();
  // The frame step with the race time scale divided out. Wheels, drivetrain and body motion use
  // it, while speed and position use the plain dt.
  const float s = dt / kRaceTimeScale;
  lateral_.UpdateResponse(Grip());
  // Stays frozen before the run, when the start mark is not yet in use.
  if (!preRun) distance = GetTransform().GetPosition().z - startZ;

  // Cleared before the contact and lateral steps and tested before ApplySpeed, so a crash flagged
  // in between keeps the frame's new speed and position from being applied.
  crashedThisFrame_ = false;
  if (crashed) {
    // Repeated every frame while crashed, so the car stays still even if something sets a speed in
    // the meantime.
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
    // Start from zero each frame, so resistance and mass from an earlier contact don't carry over
    // into this motion step.
    chainResistance = 0.0f;
    chainMass = 0.0f;
    contacts_.Step(dt, s);

    lateral_.Step(dt, s);

    // A plain halt skips forward motion altogether. A halt that keeps the minimum resets the speed
    // to the minimum run speed before each step, so the car rolls on.
    if (!halted || haltKeepsMinimum) {
      if (haltKeepsMinimum) {
        acceleration = 0.0f;
        speed = minimumRunSpeed;
      }
      MotionInput in = GatherMotion(s, steering, false);
      in.chainResistance = chainResistance;
      in.chainMass = chainMass;
      in.step = dt;
      const MotionOutput out = PlayerMotion::Step(in);
      acceleration = out.acceleration;
      feel_.Step(dt, out.applied, lateralAcceleration);
      if (!crashedThisFrame_) ApplySpeed(dt, out.speed, out.applied, false);
      feel_.BodyMotion(s, out.pitch);
    }
    sounds_.ScrapeStep(s);
  }

  if (WheelEffects* wheels = wheelEffects_.Get()) {
    PlayerDrivetrain* engine = drivetrain_.Get();
    const bool gearJustChanged = gearChangedEdge_.Update(engine && engine->TakeGearChanged());
    wheels->MarksStep(dt, speed, throttle, brake, steerSmoothed, acceleration, gearJustChanged);
  }
  sounds_.WindStep();
}

// Counts time with x at or below -0.01. Going from 0.005 to -0.02 raises true; going from -0.02 to
// 0.02 raises false and clears the streak. Between the two limits no time is added and the streak
// is kept, so jitter around the centre line doesn't end it.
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
  // Stored last, because both crossing tests compare with the previous frame's x.
  lastLateralX = x;
}

// Collects the inputs of one motion step, but also advances the wheels and the drivetrain and
// updates the lateral speed history. A second call in a frame would step them twice.
MotionInput PlayerCar::GatherMotion(float step, float steer, bool silent) {
  float wheelRpm = speed / (0.32f * 6.28f) * 60.0f;
  if (WheelEffects* wheels = wheelEffects_.Get()) {
    wheels->WheelStep(step, speed, steer * 7.0f, silent);
    wheelRpm = wheels->wheelRpm;
  }
  MotionInput in;
  if (PlayerDrivetrain* engine = drivetrain_.Get()) {
    // Set before Step, so a change of gearbox mode counts in this very step.
    engine->automatic = automaticGearbox;
    in.torque = engine->Step(step, wheelRpm, silent);
    in.shifting = engine->IsShifting();
    in.atLimiter = engine->AtLimiter();
  }
  // Relies on Awake having run, which adds a stock tuning when the car has none.
  const CarTuning& values = *tuning_;
  in.speed = speed;
  in.throttle = throttle;
  in.brake = brake;
  in.mass = values.mass;
  in.wheelRadius = values.wheelRadius;
  in.drag = values.Drag();
  in.braking = values.Braking();
  in.minimumSpeed = preRun ? minimumStartSpeed : minimumRunSpeed;
  // A zero step holds no change of lateral speed to measure.
  if (step > 0.0f) {
    lateralAcceleration = (lateralSpeed - previousLateralSpeed) / step / kRaceTimeScale;
  }
  previousLateralSpeed = lateralSpeed;
  return in;
}

// Returns the acceleration for straight running and leaves speed alone; IntegrateSpeed can then
// apply it. It still advances the drivetrain through GatherMotion.
float PlayerCar::ForceModel(float step, bool silent) {
  return PlayerMotion::DriveAcceleration(GatherMotion(step, 0.0f, silent));
}

void PlayerCar::IntegrateSpeed(float step, float accelerationValue, bool silent) {
  const float minimum = preRun ? minimumStartSpeed : minimumRunSpeed;
  ApplySpeed(step, PlayerMotion::SpeedAfter(speed, accelerationValue, step, minimum),
             accelerationValue, silent);
}

// Stores the new speed, keeps the high speed and top speed statistics and, unless silent, moves
// the car along z.
void PlayerCar::ApplySpeed(float step, float newSpeed, float accelerationValue, bool silent) {
  const float old = speed;
  speed = newSpeed;
  // Metres per second to kilometres per hour: 25 becomes 90.
  const float kmh = speed * 3.6f;
  if (LevelCatalog::Instance().CurrentMode() != GameMode::FREEWorld) {
    if (kmh >= kHighSpeedKmh) {
      // speedKmh still holds the previous step's value here, so the event is raised on crossing
      // the limit and not on every fast frame.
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
  // Uses the speed from before this step together with the acceleration, so the old value has to
  // be saved before speed is overwritten.
  const float targetZ = PlayerMotion::ZAfter(position.z, old, accelerationValue, step);
  // Limits one step to 100 units of travel, however long the frame was.
  transform.SetPosition(
      Vector3::MoveTowards(position, Vector3(position.x, position.y, targetZ), 100.0f));
}

void PlayerCar::ResetMotion(bool atMinimumSpeed) {
  crashed = false;
  if (atMinimumSpeed) speed = minimumRunSpeed;
  // Gear 2 is the lowest forward gear, matching the minimum run speed; otherwise the car starts in
  // 3. The change is silent, so a reset doesn't count as a driver's shift.
  SetGear(atMinimumSpeed ? 2 : 3, true);
  steering = rawSteering = 0.0f;
  wheelTurn = 0.0f;
  if (CockpitAnimator* cockpit = viewParts_.Cockpit()) cockpit->SteerWheel(wheelTurn);
}

void PlayerCar::ResetMotionWithFade(bool atMinimumSpeed) {
  ResetMotion(atMinimumSpeed);
  AudioFadeHub::GetOrCreate().FadeTo(1.0f, 0.7f);
}

void PlayerCar::ShiftBy(float x, float y, float z) {
  Transform& transform = GetTransform();
  transform.SetPosition(transform.GetPosition() + Vector3(x, y, z));
  // The start mark moves along, so the distance is unchanged: at z 1000 with a mark of 100, a
  // shift of -900 gives 100 and -800, still 900 apart.
  startZ += z;
}

void PlayerCar::SetGear(int newGear, bool silent) {
  gear = newGear;
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->SetGear(newGear, silent);
}

void PlayerCar::RequestGear(int newGear) {
  // Without a drivetrain the count is 0, which refuses every request. With 8 ratios, gears 1 to 7
  // are accepted.
  const int ratioCount = drivetrain_ ? static_cast<int>(drivetrain_->gearRatios.size()) : 0;
  if (newGear <= 0 || newGear >= ratioCount || newGear == gear) return;
  if (newGear > 1 && gear <= 1) driveDirectionChanged_.Raise(true);
  SetGear(newGear, false);
  // Lifts the throttle for the shift; the next SetThrottle call restores it.
  throttle = 0.0f;
}

// In reverse with the automatic gearbox the pedals swap roles: this one brakes, and once the car
// is below 5 it asks for neutral. From neutral a press beyond half selects gear 2.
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
  // Sent last, so that a throttle cleared by RequestGear above reaches the drivetrain as 0.
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->throttle = throttle;
}

// In a forward gear a press beyond half below speed 5 asks for neutral, and a later call from
// neutral asks for reverse, so the change takes two calls.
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
  // Follows the brake value rather than the pedal: in automatic reverse this pedal drives the car
  // and doesn't light the lamps.
  lamps_.SetBrakeLamps(brake > 0.05f);
}

bool PlayerCar::AreBrakeLightsLit() const {
  return lamps_.AreBrakeLampsOn();
}

void PlayerCar::SetSteering(float value) {
  steering = rawSteering = std::clamp(Finite(value, 0.0f), -1.0f, 1.0f);
}

void PlayerCar::ShiftUpPressed(bool held) {
  // Shifts on the press alone, so holding the button moves one gear. The held state is tracked in
  // automatic mode too, so switching to manual with the button down causes no shift.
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
  lamps_.SetLightSwitch(on);
}
bool PlayerCar::IsLightSwitchOn() const {
  return lamps_.IsLightSwitchOn();
}
void PlayerCar::SetHeadlights(bool on) {
  lamps_.SetHeadlights(on);
}
bool PlayerCar::AreHeadlightsOn() const {
  return lamps_.AreHeadlightsOn();
}

void PlayerCar::SetHorn(bool on) {
  horn = on;
  sounds_.SetHorn(on);
}

void PlayerCar::ApplyViewParts(int presentation) {
  viewParts_.Apply(presentation);
}

void PlayerCar::StopEngineSound() {
  if (auto* engine = GetGameObject().GetComponent<EngineSoundLayers>()) engine->Silence();
}

void PlayerCar::SetNitroButton(bool held) {
  PlayerDrivetrain* engine = drivetrain_.Get();
  if (!engine) return;
  engine->SetNitroButton(held);
  // Counts as use only if some nitro is left; pressing the button with an empty tank leaves the
  // statistic false.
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
  // The Ref is tested first because the raw exhaust pointer may outlive its object.
  return exhaustObject_ && exhaust_->IsFlameShown();
}

bool PlayerCar::IsCrashEffectShown() const {
  const GameObject* effect = crashEffect.Get();
  return effect && effect->IsActiveSelf();
}

// Leaves startZ alone, so once a run has begun the next Update works the distance out again from
// the same mark.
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
  // A mark of 0 means not set yet, so a later call with the flag keeps the first mark.
  if (setStartMark && startZ == 0.0f) startZ = GetTransform().GetPosition().z;
  // From here on Update measures distance and the minimum run speed replaces the starting one.
  preRun = false;
  AudioFadeHub::GetOrCreate().FadeTo(1.0f, 0.6f);
  if (GameObject* effect = crashEffect.Get()) effect->SetActive(false);
  halted = false;
  haltKeepsMinimum = false;
}

// Fades the sound out and leaves the speed field as it is; Update reads the two flags on its next
// frame. BeginRun clears both.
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
  // Static because the function returns a reference, which must stay valid when there is no
  // drivetrain.
  static const std::string kNone;
  return drivetrain_ ? drivetrain_->GearLabel() : kNone;
}

int PlayerCar::GetDistance() const {
  // A distance that isn't finite reads as 0, and one beyond the range of int stops at the limit
  // instead of overflowing.
  return Mathf::SaturatingToInt(Finite(distance, 0.0f));
}

float PlayerCar::GetMass() const {
  return tuning_ ? tuning_->mass : 0.0f;
}

}  // namespace vex
