/*
 * Runs the player's side of a driving frame: input goes in, car commands and HUD readouts come
 * out. Initialize binds a run and a car and subscribes to their events. Update then calls
 * ReadInput, which eases the input into throttle, brake and steering values and sends them, and
 * after it RefreshHud, which reads the car and the run back. On-screen buttons only set held flags
 * that ReadInput combines with the keys. Once the run has ended the readouts stop, while input is
 * still read.
 */
#include "game/driving_ui/input_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/driving_ui/hud_channels.hpp"
#include "game/driving_ui/hud_tuning.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/output_n.hpp"
#include "game/driving_ui/pop_up_ui.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/run_status.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

// Formats into a fixed buffer: short readouts fit the text's own storage, so the HUD frame does
// not allocate.
template <class... Args>
std::size_t Format(char (&buffer)[32], std::string_view key, Args... args) {
  return fmt::format_to_n(buffer, sizeof buffer - 1, fmt::runtime(Texts::Get(key)), args...).size;
}

bool RunHasEnded() {
  const CoreManager* core = CoreManager::Find();
  return core && core->HasRunEnded();
}

bool TimeLimitLevel() {
  const CoreManager* core = CoreManager::Find();
  const LevelDefinition* level = core ? core->Level() : nullptr;
  return level && level->objective == ObjectiveType::TimeLimit;
}

}  // namespace

InputManager::InputManager() : lowTimeColour_(RunColours::timerWarning) {}

void InputManager::Awake() {
  SceneSingleton<InputManager>::Awake();
  phoneControls = Input::TouchSupported();
  controlValue_ = 1;
  initialized_ = false;
}

// The scene sets the time-attack panel after creating the hub.
void InputManager::Start() {
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (GameObject* panel = timeTrialAndTimeAttack.Get()) {
    if (mode == GameMode::TimedMode) panel->SetActive(true);
    // Any other mode or objective leaves the panel as the scene set it.
    if (mode == GameMode::CarrierMode && TimeLimitLevel()) panel->SetActive(false);
  }
}

void InputManager::OnDestroy() {
  Unbind();
  // The units listener belongs to the settings and not to a car, so Unbind leaves it alone and it
  // is dropped here.
  if (!units_.IsEmpty()) SettingsEvents::unitsChanged.Remove(units_);
}

void InputManager::Unbind() {
  if (IPlayerCar* car = carRef_.Get()) {
    car->OppositeLaneChanged().Remove(oppositeLane_);
    car->NitroAvailableChanged().Remove(nitroAvailable_);
    car->HighSpeedChanged().Remove(highSpeed_);
  }
  if (race_ && !multiplier_.IsEmpty()) race_->RemoveMultiplierListener(multiplier_);
  // Emptied so that a later Unbind doesn't remove the same listener again.
  multiplier_ = {};
}

void InputManager::Initialize(RunStatus& race, IPlayerCar& car, float sensitivity,
                              int controlValue) {
  // Bound again after a controller change: the old subscriptions go first.
  Unbind();
  race_ = &race;
  carRef_ = Ref<IPlayerCar>(&car);
  controlValue_ = controlValue;
  oppositeLane_ = car.OppositeLaneChanged().Add(this, [this](bool entered) {
    if (PopUpUI* popUp = reversePopUP.Get()) popUp->Slide(entered);
  });
  nitroAvailable_ = car.NitroAvailableChanged().Add(this, [](bool available) {
    HudChannels::GetOrCreate().PublishBool(HudChannel::EIGHTEEN, available);
  });
  highSpeed_ = car.HighSpeedChanged().Add(this, [this](bool above) {
    if (PopUpUI* popUp = speedPopUp.Get()) popUp->Slide(above);
  });
  multiplier_ = race.AddMultiplierListener(
      [](int multiplier) {
        HudChannels::GetOrCreate().PublishInt(HudChannel::SEVENTEEN, multiplier);
      },
      &GetGameObject());
  // Sensitivity 0 to 1 maps to 0.1 to 0.9, so 0.5 gives 0.5; the clamp holds settings outside that
  // range to the same limits.
  steerFactor_ = std::clamp(sensitivity * 0.8f + 0.1f, 0.1f, 0.9f);
  tiltCalibration_ = DrivingSettings::TiltCalibration();
  RefreshUnits();
  // Added on the first binding only; a rebinding would otherwise stack a second listener.
  if (units_.IsEmpty())
    units_ = SettingsEvents::unitsChanged.Add(this, &InputManager::RefreshUnits);
  initialized_ = true;
}

void InputManager::RefreshUnits() {
  imperialUnits_ = DrivingSettings::ImperialUnits();
}

void InputManager::SetControlsEnabled(bool enabled) {
  controlsEnabled_ = enabled;
  if (enabled) return;
  // Locking also drops the latches, so an on-screen button held at that moment counts again only
  // after a new press.
  throttle_ = brake_ = handbrake_ = 0.f;
  steerOutput_ = steerState_ = 0.f;
  throttleHeld_ = brakeHeld_ = handbrakeHeld_ = false;
  steerLeftHeld_ = steerRightHeld_ = shiftUpHeld_ = shiftDownHeld_ = false;
  hornHeld_ = boostHeld_ = false;
  LightsOn = false;
}

void InputManager::CycleCamera() {
  if (race_) race_->CycleCameraView();
}

void InputManager::Update() {
  if (!initialized_ || !carRef_) return;
  ReadInput(Time::DeltaTime());
  if (!RunHasEnded()) RefreshHud();
}

void InputManager::SteerTowards(float target, float rate) {
  // Closes the given share of the remaining gap: at rate 0.1, steering towards 1 goes from 0 to
  // 0.1 and then 0.19. With the rate held to at most 1 it can't pass the target.
  steerState_ += (target - steerState_) * Clamp01(rate);
  steerOutput_ = steerState_;
}

void InputManager::ReadInput(float dt) {
  IPlayerCar* car = carRef_.Get();
  if (!car) return;
  // On a phone, control values below 2 steer by tilt, and 2 and 3 by the left and right buttons.
  // From 4 up, on either platform, nothing here writes steerOutput_, so what SetSteerOutput stored
  // reaches the car.
  if (phoneControls) {
    if (controlValue_ < 2) {
      const float x = Input::Acceleration().x + tiltCalibration_;
      float v = 0.f;
      // Taking off the offset makes steering start from about zero at the edge of the dead zone
      // instead of jumping: 0.005 times the gain is nearly the offset. A tilt of 1 still gives
      // about 1.
      if (x > kTiltDeadZone) v = x * kTiltGain - kTiltOffset;
      if (x < -kTiltDeadZone) v = x * kTiltGain + kTiltOffset;
      // With a steer factor of 0.5, a v of 0.1 gives a target of 0.55, and the first call from
      // centre moves 0.6 of the way, to 0.33.
      steerState_ += (v * steerFactor_ * 11.f - steerState_) * 0.6f;
      steerOutput_ = steerState_;
    } else if (controlValue_ < 4) {
      SteerTowards(steerLeftHeld_ ? -1.f : (steerRightHeld_ ? 1.f : 0.f), steerFactor_ * 0.175f);
    }
  } else if (controlValue_ <= 3) {
    const float axis = Input::GetAxis("Horizontal");
    // Left is tested first, so it wins when both directions are asked for, even a left button
    // against a right key.
    const float target = (axis < 0.f || steerLeftHeld_)    ? -1.f
                         : (axis > 0.f || steerRightHeld_) ? 1.f
                                                           : 0.f;
    SteerTowards(target, steerFactor_ * 0.2f);
  }

  const float vertical = Input::GetAxis("Vertical");
  const float t = (vertical > 0.f || throttleHeld_) ? 1.f : 0.f;
  const float b = (vertical < 0.f || brakeHeld_) ? 1.f : 0.f;
  const float h = (Input::GetKey(KeyCode::Q) || handbrakeHeld_) ? 1.f : 0.f;
  // The key counts only in the frame it goes down, the on-screen button in each frame until it is
  // released.
  const bool shiftUp = Input::GetKeyDown(KeyCode::W) || shiftUpHeld_;
  const bool shiftDown = Input::GetKeyDown(KeyCode::D) || shiftDownHeld_;
  const bool horn = Input::GetKey(KeyCode::E) || hornHeld_;
  // The nitro introduction run boosts on its own overlay, never on the key or the button.
  const bool boost = !CoreManager::NitroTutorialRun() && (Input::GetKey(KeyCode::F) || boostHeld_);
  if (Input::GetKeyDown(KeyCode::C)) CycleCamera();

  // Boost asks for full throttle even with the pedal up. With a dt of 0.02 the throttle closes
  // 0.24 of its gap and the brake 0.12; the clamp keeps a long frame from overshooting.
  throttle_ += ((boost ? 1.f : t) - throttle_) * Clamp01(12.f * dt);
  brake_ += (b - brake_) * Clamp01(6.f * dt);
  handbrake_ += (h - handbrake_) * Clamp01(6.f * dt);
  // Brake and handbrake ease in but let go at once, unlike the throttle, which eases both ways.
  if (b == 0.f) brake_ = 0.f;
  if (h == 0.f) handbrake_ = 0.f;

  if (controlsEnabled_) {
    car->SetThrottle(throttle_);
    car->SetBrake(brake_);
    car->SetSpareInputA(0.f);  // clutch
    car->SetSpareInputB(handbrake_);
    car->SetSteering(steerOutput_);
    car->ShiftUpPressed(shiftUp);
    car->ShiftDownPressed(shiftDown);
    car->SetHorn(horn);
    car->SetLightSwitch(LightsOn);
    car->SetNitroButton(boost);
    return;
  }
  // A locked car is sent neutral commands every frame, whatever the eased values hold. Those go on
  // following the keys, so a key held through the lock already has its value built up when control
  // returns.
  car->SetThrottle(0.f);
  car->SetSpareInputA(kLockedClutch);
  car->SetBrake(0.f);
  car->SetSpareInputB(0.f);
  car->SetSteering(0.f);
  car->ShiftUpPressed(false);
  car->ShiftDownPressed(false);
  // Sent only while locked; the unlocked branch leaves auto reverse as it is.
  car->SetAutoReverse(false);
  car->SetHorn(false);
  car->SetLightSwitch(false);
  car->SetNitroButton(false);
}

void InputManager::SetText(Text* text, const char* digits, std::size_t size) {
  if (!text) return;
  const std::string& current = text->GetText();
  // Most frames change few readouts, so comparing first avoids building a string for a text that
  // already shows these characters.
  if (current.size() == size && std::equal(digits, digits + size, current.begin())) return;
  text->SetText(std::string(digits, size));
}

void InputManager::RefreshHud() {
  IPlayerCar* car = carRef_.Get();
  if (!car || !race_) return;
  const std::string& gear = car->GetGearLabel();
  float speed = car->GetSpeedKmh();
  const int distance = car->GetDistance();
  float distanceShown = static_cast<float>(distance) / 1000.f;
  // A distance of 8000 is 8 by now and becomes 5 in imperial units; a speed of 80 becomes 50.
  if (imperialUnits_) {
    distanceShown /= HudTuning::kilometresPerMile;
    speed /= HudTuning::kilometresPerMile;
  }
  // Time runs out a little past zero within the last frame; the readouts stop at zero.
  const float left = race_->TimeRemaining();
  const float remaining = left > 0.f ? left : 0.f;
  const int score = race_->Points();
  const float nitro = car->GetNitroAmount();

  // Speed and distance go out in the chosen units and the time is already held at zero or above,
  // so the channels agree with the texts below.
  HudChannels& channels = HudChannels::GetOrCreate();
  channels.PublishFloat(HudChannel::ZERO, car->GetRpm());
  channels.PublishFloat(HudChannel::ONE, speed);
  channels.PublishText(HudChannel::TWO, gear);
  channels.PublishFloat(HudChannel::FOUR, remaining);
  channels.PublishInt(HudChannel::FIVE, score);
  channels.PublishFloat(HudChannel::SIX, distanceShown);
  channels.PublishFloat(HudChannel::EIGHT, nitro);

  if (PopUpUI* popUp = reversePopUP.Get()) popUp->ShowValue(car->GetOppositeLaneTime());
  if (PopUpUI* popUp = speedPopUp.Get()) popUp->ShowValue(car->GetHighSpeedTime());

  char buffer[32];
  // The buffer serves up to three clock texts. The distance and speed formats further down
  // overwrite it, so they have to stay after the last of these.
  const std::size_t timeSize = Format(buffer, DrivingUiTexts::kRemainingTimeFormat, remaining);
  if (Text* text = RemaingTime.Get()) {
    text->GetGameObject().SetActive(true);
    SetText(text, buffer, timeSize);
    // At exactly 10 neither test holds and the colour stays as it was.
    if (remaining < 10.f) text->SetColor(RunColours::timerWarning);
    if (remaining > 10.f) text->SetColor(targetColor);
  }
  SetText(timerText.Get(), buffer, timeSize);
  if (Text* text = timeTrialAndTimeAttackText.Get()) {
    // In modes other than these two the text keeps its content, though its colour is still set.
    const GameMode mode = LevelCatalog::Instance().CurrentMode();
    if (mode == GameMode::TimedMode) {
      if (GameObject* panel = timeTrialAndTimeAttack.Get()) panel->SetActive(true);
      SetText(text, buffer, timeSize);
    } else if (mode == GameMode::CarrierMode && TimeLimitLevel()) {
      SetText(text, buffer, timeSize);
    }
    // The warning sound belongs to the HUD screen; the hub only colours its own text.
    text->SetColor(remaining < 5.f ? lowTimeColour_ : kWhite);
  }
  char scoreDigits[32];
  SetText(scoreText.Get(), scoreDigits,
          fmt::format_to_n(scoreDigits, sizeof scoreDigits - 1, "{}", score).size);
  // Format runs while the arguments are worked out, so the buffer is filled before SetText reads
  // it.
  SetText(distanceText.Get(), buffer,
          Format(buffer, DrivingUiTexts::kDistanceFormat, distanceShown));
  SetText(insideSpeedText.Get(), buffer, Format(buffer, DrivingUiTexts::kSpeedFormat, speed));
  SetText(insideGearText.Get(), gear.data(), gear.size());
  if (VEX_RmpControl* gauge = insideRpmMeter.Get()) gauge->Follow(car->GetRpm());
  if (SpeedDisplay* speedometer = speedoMeter.Get()) speedometer->Show(speed, gear);
  if (NitroFill* fill = nitroFill.Get()) fill->ShowLevel(nitro);
  KeepBestRecords(distance, score);
}

// Called on each HUD refresh, so a record is kept as soon as it is beaten and doesn't depend on
// how the run ends. The distance is the car's own figure, before the division by 1000 and the unit
// conversion, so records compare alike in both unit settings.
void InputManager::KeepBestRecords(int distance, int score) {
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode != GameMode::EndlessMode && mode != GameMode::TimedMode) return;
  const bool endless = mode == GameMode::EndlessMode;
  KeyValueStore& store = KeyValueStore::Instance();
  const auto keep = [&store](std::string_view key, int value) {
    const std::string& stored = Texts::Get(key);
    // A missing entry counts as 0. With 500 stored, 500 writes nothing and 501 does, which keeps
    // store writes to the frames that improve the record.
    if (store.GetInt(stored, 0) < value) store.SetInt(stored, value);
  };
  keep(endless ? DrivingUiTexts::kBestEndlessDistanceKey : DrivingUiTexts::kBestTimedDistanceKey,
       distance);
  keep(endless ? DrivingUiTexts::kBestEndlessScoreKey : DrivingUiTexts::kBestTimedScoreKey, score);
}

void InputManager::RegisterHandlers() {
  // Scenes look handlers up by these strings, so they must stay the same when a method is renamed.
  HandlerRegistry::Register<InputManager>("InputManager", "OnLightButtonClicked",
                                          &InputManager::OnLightButtonClicked);
  HandlerRegistry::Register<InputManager>("InputManager", "CycleCamera",
                                          &InputManager::CycleCamera);
}

}  // namespace vex
