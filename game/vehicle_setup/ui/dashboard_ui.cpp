/*
 * Refreshes the dashboard from the scene manager's current vehicle once per frame. `LateUpdate`
 * fetches the vehicle anew, settles which panels show, and only with a vehicle goes on to the
 * needle, lamps, gauges, texts and gear controls. `Awake` registers the texts that `ShowTexts`
 * later looks up by key. Between `OnEnable` and `OnDisable` the canvas also listens for the
 * options input, which flips the options panel.
 */
#include "game/vehicle_setup/ui/dashboard_ui.hpp"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/ui/ui_shown.hpp"

namespace vex {
namespace {

// An unlit lamp is black at a fifth of full opacity, so it stays faintly visible instead of
// vanishing.
constexpr Color kLampOn{1.f, 1.f, 1.f, 1.f};
constexpr Color kLampOff{0.f, 0.f, 0.f, 0.2f};

void ShowLamp(const Ref<Image>& lamp, bool on) {
  if (Image* image = lamp.Get()) image->SetColor(on ? kLampOn : kLampOff);
}

void Fill(const Ref<Image>& gauge, float amount) {
  if (Image* image = gauge.Get()) image->SetFillAmount(amount);
}

// Writes the text only when it changes. A figure fits the string's own buffer, so a frame's
// readout allocates nothing.
void Write(const Ref<Text>& field, std::string_view shown) {
  Text* text = field.Get();
  if (text && text->GetText() != shown) text->SetText(std::string(shown));
}

// Rounds to a whole number, so 87.6 shows as "88". `format_to_n` writes no terminating null, hence
// the view's length is taken from the end it returns; output past 16 characters is cut off.
void WriteFigure(const Ref<Text>& field, float value) {
  char buffer[16];
  const auto end = fmt::format_to_n(buffer, sizeof buffer, "{:.0f}", value);
  Write(field, {buffer, static_cast<std::size_t>(end.out - buffer)});
}

// Returns a reference, so the same choice of axis serves both for reading the rest angle and for
// writing the new one. Z leaves the switch and shares the final return.
float& AxisOf(Vector3& angles, TORV_DashboardUI::SpeedOMeter::TurnAxis axis) {
  switch (axis) {
    case TORV_DashboardUI::SpeedOMeter::TurnAxis::X:
      return angles.x;
    case TORV_DashboardUI::SpeedOMeter::TurnAxis::Y:
      return angles.y;
    case TORV_DashboardUI::SpeedOMeter::TurnAxis::Z:
      break;
  }
  return angles.z;
}

}  // namespace

// The angle is worked out from the rest angle each time, not added to the last one, so errors
// don't build up over frames. With a rest angle of 120 and the default multiplier, 4000 gives 120
// - 98 = 22 degrees.
void TORV_DashboardUI::SpeedOMeter::SetNeedle(float value) {
  GameObject* dial = needle.Get();
  if (!dial) return;
  Transform& transform = dial->GetTransform();
  Vector3 angles = transform.GetLocalEulerAngles();
  // This has to come before the needle is first turned, or the turned angle would be taken for the
  // rest angle.
  if (restAngle == kNotCaptured) restAngle = AxisOf(angles, turnAxis);
  targetAngle = restAngle + multiplierRotation * value;
  lastValue = value;
  AxisOf(angles, turnAxis) = targetAngle;
  transform.SetLocalEulerAngles(angles);
}

TORV_DashboardUI* TORV_DashboardUI::Instance() {
  // The scene is searched only while no canvas is known; the result is kept for later calls.
  if (!instance) instance = FindObjectOfType<TORV_DashboardUI>();
  return instance.Get();
}

void TORV_DashboardUI::ToggleOptions() {
  GameObject* options = optionsPanel.Get();
  if (!options) return;
  options->SetActive(!options->IsActiveSelf());
  // Reads the flag after the flip, so this runs on closing only; opening leaves the customization
  // panel as it was.
  if (!options->IsActiveSelf()) ui_shown::Show(customizationPanel, false);
}

void TORV_DashboardUI::Awake() {
  RegisterPackageTexts();
  // Needs both objects: exactly one of them ends up active. With just one assigned, neither is
  // touched.
  if (legacyInputObject && newInputObject) {
    const bool actions = Settings().useNewInputSystem;
    newInputObject->SetActive(actions);
    legacyInputObject->SetActive(!actions);
  }
  // The pair hangs on `hiddenAtStart`: when that is empty, `shownAtStart` isn't shown from here
  // either.
  if (hiddenAtStart) {
    hiddenAtStart->SetActive(false);
    ui_shown::Show(shownAtStart, true);
  }
}

void TORV_DashboardUI::OnEnable() {
  TORV_Events::RaiseUISpawned(this);
  onOptions_ = TORV_InputManager::onOptions.Subscribe([this] { ToggleOptions(); });
}

void TORV_DashboardUI::OnDisable() {
  TORV_Events::RaiseUIDestroyed(this);
  // The handler captures `this`, so the subscription is given up here and made again by the next
  // `OnEnable`.
  onOptions_ = {};
}

void TORV_DashboardUI::LateUpdate() {
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  vehicle = manager ? manager->currentVehicle.Get() : nullptr;
  TORV_CarController* car = vehicle.Get();
  // Has to run before the return for a missing car, since that is the very case in which the
  // panels are hidden.
  if (manager && manager->hideUIWithoutVehicle) ShowPanels(car != nullptr);
  if (Button* button = touchOnlyWhenKeyboardButton.Get()) {
    button->SetInteractable(!Settings().mobileControllerEnabled);
  }
  // Without a car the needle, lamps, gauges and texts keep what they last showed.
  if (!car) return;
  speedometer.SetNeedle(car->engineRPM);
  ShowLamps(*car);
  ShowGauges(*car);
  ShowTexts(*car);
  ShowRecorder(*car);
  ShowGearControls(*car);
}

void TORV_DashboardUI::ShowPanels(bool hasVehicle) {
  // With the mobile controller off, the mobile panel is left as it is, whether or not there is a
  // vehicle.
  if (Settings().mobileControllerEnabled) ui_shown::Show(mobileControlsPanel, hasVehicle);
  ui_shown::Show(dashboardPanel, hasVehicle);
}

void TORV_DashboardUI::ShowLamps(TORV_CarController& car) {
  // Lamps whose source component is missing keep their last colour, unlike the gauges, which fall
  // to empty.
  if (const TORV_Stability* stability = car.Stability()) {
    ShowLamp(espLamp, stability->ESPEngaged);
    ShowLamp(absLamp, stability->ABSEngaged);
    ShowLamp(tcsLamp, stability->TCSEngaged);
  }
  if (const TORV_Lights* lights = car.Lights()) {
    ShowLamp(lowBeamLamp, lights->lowBeamHeadLightsOn);
    ShowLamp(leftIndicatorLamp, lights->indicatorsLeft);
    ShowLamp(rightIndicatorLamp, lights->indicatorsRight);
  }
}

void TORV_DashboardUI::ShowGauges(TORV_CarController& car) {
  // The add-ons holder and each add-on may be missing on their own; either way the gauge reads 0.
  TORV_OtherAddons* addons = car.OtherAddons();
  const TORV_Nos* nitro = addons ? addons->GetNos() : nullptr;
  const TORV_FuelTank* tank = addons ? addons->GetFuelTank() : nullptr;
  Fill(nitroGauge, nitro ? nitro->nosAmount : 0.f);
  Fill(fuelGauge, tank ? tank->fuelTankFillAmountNormalized : 0.f);
}

void TORV_DashboardUI::ShowTexts(const TORV_CarController& car) {
  WriteFigure(speedText, car.speed);
  WriteFigure(rpmText, car.engineRPM);
  // Direction is tested first, so a car that is in reverse and neutral at once shows the reverse
  // text. Forward gears count from 0 in the car and from 1 on screen: `currentGear` 0 shows "1".
  if (car.direction != 1) {
    Write(gearText, Texts::Get(PackageTexts::kGearReverse));
  } else if (car.neutralGear) {
    Write(gearText, Texts::Get(PackageTexts::kGearNeutral));
  } else {
    WriteFigure(gearText, static_cast<float>(car.currentGear + 1));
  }
}

void TORV_DashboardUI::ShowRecorder(TORV_CarController& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  const TORV_Recorder* recorder = addons ? addons->GetRecorder() : nullptr;
  if (!recorder) return;
  // The mode has one value at a time, so at most one of the two indicators is lit; in any other
  // mode both are hidden.
  ui_shown::Show(recordingIndicator, recorder->mode == RecorderMode::Record);
  ui_shown::Show(replayIndicator, recorder->mode == RecorderMode::Play);
}

void TORV_DashboardUI::ShowGearControls(TORV_CarController& car) {
  const TORV_Gearbox* gearbox = car.Gearbox();
  // The fallback type matches neither test below, so a car without a gearbox shows no gear
  // controls. Plain automatic shows none either; the selector belongs to `Automatic_DNRP`.
  const TransmissionType type = gearbox ? gearbox->transmissionType : TransmissionType::Automatic;
  const bool manual = gearbox && type == TransmissionType::Manual;
  ui_shown::Show(gearUpButton, manual);
  ui_shown::Show(gearDownButton, manual);
  ui_shown::Show(dnrpSelector, gearbox && type == TransmissionType::Automatic_DNRP);
}

}  // namespace vex
