#include "game/vehicle/recorder/recorder.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

bool TORV_Recorder::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->recorder = this;
  return true;
}

void TORV_Recorder::Awake() {
  TORV_Component::Awake();
  // Its own record: a copied recorder must not write into the original's.
  playbackInputs_ = std::make_shared<TORV_Inputs>();
}

void TORV_Recorder::Start() {
  TORV_Component::Start();
  recordedInputs.reserve(kReservedSamples);
  recordedTransforms.reserve(kReservedSamples);
  recordedVelocities.reserve(kReservedSamples);
}

void TORV_Recorder::ToggleRecord() {
  if (mode == RecorderMode::Record) {
    mode = RecorderMode::Neutral;
    SaveRecord();
    return;
  }
  mode = RecorderMode::Record;
  recordedInputs.clear();
  recordedTransforms.clear();
  recordedVelocities.clear();
  StopRoutine(gearsRoutine_);
  gearsRoutine_ = StartRoutine(RecordGears());
}

Routine TORV_Recorder::RecordGears() {
  while (true) {
    co_await NextFixedStep{};
    if (mode != RecorderMode::Record) co_return;
    const TORV_CarController* car = carController.Get();
    const TORV_Gearbox* gearbox = car ? const_cast<TORV_CarController*>(car)->Gearbox() : nullptr;
    if (!gearbox || recordedInputs.empty()) continue;
    // The gear the step just ran in: the gearbox decides on shifts within the step, after the
    // sample was taken, and ends them between steps.
    VehicleInput& sample = recordedInputs.back();
    sample.currentGear = gearbox->currentGear;
    sample.direction = gearbox->State() == GearState::InReverseGear ? -1 : 1;
    sample.NGear = gearbox->State() == GearState::Neutral;
    sample.shifting = gearbox->shiftingNow;
  }
}

void TORV_Recorder::TogglePlay() {
  if (!recorded) return;
  mode = mode == RecorderMode::Play ? RecorderMode::Neutral : RecorderMode::Play;
  SetOverride(mode == RecorderMode::Play);
  if (mode == RecorderMode::Play) StartPlayback();
}

void TORV_Recorder::PlayClip(std::shared_ptr<RecordedClip> clip) {
  if (!clip) return;
  recorded = std::move(clip);
  LogVehicleText(LogLevel::Info, VehicleTexts::kRecordPlaying, this, recorded->recordName);
  TogglePlay();
}

void TORV_Recorder::StopPlayback() {
  mode = RecorderMode::Neutral;
  SetOverride(false);
}

void TORV_Recorder::SetOverride(bool on) {
  TORV_CarController* car = carController.Get();
  if (!car) return;
  if (TORV_VehicleInput* input = car->VehicleInput()) {
    input->overrideInternalInputs = on;
    input->overrideExternalInputs = on;
  }
  if (TORV_Gearbox* gearbox = car->Gearbox()) {
    // A shift the replay was showing is the replay's; the gearbox's own logic starts clean.
    if (gearbox->overrideGear && !on) gearbox->shiftingNow = false;
    gearbox->overrideGear = on;
  }
}

void TORV_Recorder::SaveRecord() {
  TORV_Records& records = TORV_Records::Instance();
  const std::string name = std::to_string(records.records.size()) +
                           Texts::Get(VehicleTexts::kRecordNameSeparator) +
                           GetTransform().Root().GetGameObject().GetName();
  recorded =
      std::make_shared<RecordedClip>(recordedInputs, recordedTransforms, recordedVelocities, name);
  records.records.push_back(recorded);
  LogVehicleText(LogLevel::Info, VehicleTexts::kRecordSaved, this, name);
}

void TORV_Recorder::Reset() {
  if (!recorded) recorded = std::make_shared<RecordedClip>();
  if (recorded->recordName != Texts::Get(VehicleTexts::kDefaultRecordName)) return;
  if (auto* car = GetGameObject().GetComponentInParent<TORV_CarController>(true)) {
    recorded->recordName = car->GetGameObject().GetName();
  }
}

void TORV_Recorder::FixedUpdate() {
  if (mode == RecorderMode::Record) {
    Sample();
  } else if (mode == RecorderMode::Play) {
    SetOverride(true);
  }
}

void TORV_Recorder::Sample() {
  TORV_CarController* car = carController.Get();
  if (!car) return;
  // The commands the input component hands the car for the coming steps, which is where a
  // replay feeds them back in: the controller's applied values show the same commands a frame
  // later, so a replay of those would run behind the drive. Without an input component they
  // are all there is.
  const TORV_VehicleInput* input = car->VehicleInput();
  recordedInputs.emplace_back(
      input ? input->throttleInput : car->appliedThrottle,
      input ? input->brakeInput : car->appliedBrake, input ? input->steerInput : car->appliedSteer,
      input ? input->handbrakeInput : car->appliedHandbrake,
      input ? input->clutchInput : car->appliedClutch, input ? input->nosInput : car->nosActive,
      car->direction, car->currentGear, car->neutralGear, car->lowBeamOn, car->highBeamOn,
      car->indicatorLeftOn, car->indicatorRightOn, car->indicatorAllOn);
  // The body's own pose: on a car that interpolates, the root shows a blend between steps.
  const Rigidbody* body = car->RigidBody();
  const Transform& root = car->GetTransform();
  recordedTransforms.emplace_back(body ? body->GetPosition() : root.GetPosition(),
                                  body ? body->GetRotation() : root.GetRotation());
  recordedVelocities.emplace_back(body ? body->GetVelocity() : Vector3::Zero(),
                                  body ? body->GetAngularVelocity() : Vector3::Zero());
}

void TORV_Recorder::StartPlayback() {
  // A playback stopped and started again within one step must not leave the first pair of
  // routines running beside the second. Both hold the clip, so a clip replaced while playing
  // finishes as it began.
  StopRoutine(inputsRoutine_);
  StopRoutine(velocitiesRoutine_);
  inputsRoutine_ = StartRoutine(ReplayInputs(recorded));
  TORV_CarController* car = carController.Get();
  if (car && !recorded->transforms.empty()) {
    const VehicleTransform& first = recorded->transforms.front();
    car->GetTransform().SetPositionAndRotation(first.position, first.rotation);
  }
  velocitiesRoutine_ = StartRoutine(ReplayVelocities(recorded));
}

void TORV_Recorder::OnDisable() {
  const bool playing = mode == RecorderMode::Play;
  TORV_Component::OnDisable();
  // Leaving the active scene ends the playback routines before they can hand the car back to
  // its driver, so it is handed back here.
  if (playing) SetOverride(false);
}

void TORV_Recorder::EndPlayback() {
  mode = RecorderMode::Neutral;
  SetOverride(false);
}

Routine TORV_Recorder::ReplayInputs(std::shared_ptr<RecordedClip> clip) {
  for (std::size_t i = 0;; ++i) {
    if (i >= clip->inputs.size() || mode != RecorderMode::Play) {
      EndPlayback();
      co_return;
    }
    SetOverride(true);
    const VehicleInput& sample = clip->inputs[i];
    TORV_CarController* car = carController.Get();
    if (car) {
      if (TORV_VehicleInput* input = car->VehicleInput()) {
        *playbackInputs_ =
            TORV_Inputs(sample.throttleInput, sample.brakeInput, sample.steerInput,
                        sample.handbrakeInput, sample.clutchInput, sample.nosInput, 0.f, 0.f);
        input->OverrideInputs(playbackInputs_);
      }
      if (TORV_Gearbox* gearbox = car->Gearbox()) {
        gearbox->SetGear(sample.currentGear, sample.direction != 1, sample.NGear);
        gearbox->shiftingNow = sample.shifting;
      }
      if (TORV_Lights* lights = car->Lights()) {
        lights->lowBeamHeadLightsOn = sample.lowBeamHeadLightsOn;
        lights->highBeamHeadLightsOn = sample.highBeamHeadLightsOn;
        lights->indicatorsLeft = sample.indicatorsLeft;
        lights->indicatorsRight = sample.indicatorsRight;
        lights->indicatorsAll = sample.indicatorsAll;
      }
    }
    co_await NextFixedStep{};
  }
}

Routine TORV_Recorder::ReplayVelocities(std::shared_ptr<RecordedClip> clip) {
  for (std::size_t j = 0;; ++j) {
    if (j >= clip->rigids.size() || mode != RecorderMode::Play) {
      EndPlayback();
      co_return;
    }
    TORV_CarController* car = carController.Get();
    if (Rigidbody* body = car ? car->RigidBody() : nullptr) {
      body->SetVelocity(clip->rigids[j].velocity);
      body->SetAngularVelocity(clip->rigids[j].angularVelocity);
    }
    co_await NextFixedStep{};
  }
}

}  // namespace vex
