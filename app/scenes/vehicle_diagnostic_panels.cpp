/*
 * Builds the diagnostic UI: telemetry readouts, an input override panel and the drag area for the
 * camera. The functions here create the widgets and store pointers to them in the package's
 * components, which do the work at run time. Panels on a scene's canvas start closed and are
 * toggled by their buttons, while the telemetry template carries the same lines on a canvas of its
 * own, without a button. Both telemetry forms share one line layout and one set of position
 * constants.
 */
#include "app/scenes/vehicle_diagnostic_panels.hpp"

#include <array>
#include <functional>
#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/ui/telemetry.hpp"
#include "game/vehicle_setup/ui/ui_camera_drag_area.hpp"
#include "game/vehicle_setup/ui/ui_hover_text.hpp"
#include "game/vehicle_setup/ui/ui_input_override_panel.hpp"
#include "game/vehicle_setup/ui/ui_player_vehicle_toggle.hpp"
#include "game/vehicle_setup/ui/ui_slider_value_text.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr int kLineSize = 22;
// Serves as both the height of a readout's box and the step between lines, so neighbouring lines
// touch without overlapping.
constexpr float kLine = 26.f;
constexpr Color kReadout{0.85f, 0.95f, 0.85f, 1.f};
constexpr Vector2 kTelemetryAt{200.f, 20.f};
constexpr Vector2 kTelemetrySize{1200.f, 700.f};
constexpr Color kBackdrop{0.05f, 0.06f, 0.08f, 0.82f};

// A readout, left-aligned from its box's left end.
Text* AddLine(GameObject& parent, const std::string& name, Vector2 at, float width) {
  // `at` is the middle of the box, so the text begins half a width to its left: at x -450 with
  // width 290 it starts at -595, just inside the telemetry panel's edge at -600.
  Text* text = AddText(name, parent, at, {width, kLine}, "", kLineSize);
  text->SetColor(kReadout);
  text->SetAlignment(Text::Alignment::Left);
  return text;
}

// A panel below the top buttons, closed, opened and closed by a button whose label brightens
// while the pointer is over it.
GameObject* AddToggledPanel(GameObject& canvas, const std::string& name, Vector2 buttonAt,
                            Vector2 panelAt, Vector2 size) {
  GameObject* panel = AddMark(name + " Panel", canvas, panelAt, size, kBackdrop, Touches::Catch);
  panel->SetActive(false);
  Button* open = AddButton(name + " Button", canvas, buttonAt, {220.f, 80.f}, name, {});
  // Reads the panel's own flag, so a click flips the panel itself whether or not its canvas is
  // active.
  open->OnClick().AddListener(panel, [panel] { panel->SetActive(!panel->IsActiveSelf()); });
  auto* hover = open->GetGameObject().AddComponent<TORV_UI_HoverText>();
  hover->hoverColor = {1.f, 0.95f, 0.6f, 1.f};
  return panel;
}

// The telemetry's lines on `panel`: four wheel columns along the top, the vehicle's lines in two
// columns below them.
void AddTelemetryLines(GameObject& panel) {
  auto* telemetry = panel.AddComponent<TORV_Telemetry>();
  for (int row = 0; row < TORV_Telemetry::kWheelRows; ++row) {
    TORV_Telemetry::WheelInfo& info = telemetry->wheelInfos[static_cast<std::size_t>(row)];
    // Column centres fall at -450, -150, 150 and 450 for rows 0 to 3; the 300 step leaves 10
    // between boxes 290 wide.
    const float x = -450.f + 300.f * static_cast<float>(row);
    int line = 0;
    for (Ref<Text>* text : {&info.wheelName, &info.RPM_Wheel, &info.Torque_Wheel, &info.Brake_Wheel,
                            &info.Force_Wheel, &info.Angle_Wheel, &info.Sideways_Wheel,
                            &info.Forward_Wheel, &info.GroundHit_Wheel}) {
      *text =
          AddLine(panel, "Telemetry Wheel " + std::to_string(row) + " Line " + std::to_string(line),
                  {x, 320.f - kLine * static_cast<float>(line)}, 290.f);
      ++line;
    }
  }
  // Position in this array decides the place on the panel: indices 0 to 9 fill the left column and
  // the rest the right. Index 12, the driver's handbrake, goes to x 300 and y 40 - 26 * 2 = -12.
  // There is room for 20 entries; a further one would fall on the place of index 10.
  const std::array lines{&telemetry->absText,
                         &telemetry->espText,
                         &telemetry->tcsText,
                         &telemetry->wheelSpeedText,
                         &telemetry->speedText,
                         &telemetry->rpmText,
                         &telemetry->gearText,
                         &telemetry->torqueText,
                         &telemetry->controllableText,
                         &telemetry->driverThrottleText,
                         &telemetry->driverSteerText,
                         &telemetry->driverBrakeText,
                         &telemetry->driverHandbrakeText,
                         &telemetry->driverClutchText,
                         &telemetry->appliedThrottleText,
                         &telemetry->appliedSteerText,
                         &telemetry->appliedBrakeText,
                         &telemetry->appliedHandbrakeText,
                         &telemetry->appliedClutchText};
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const float x = index < 10 ? -300.f : 300.f;
    const float y = 40.f - kLine * static_cast<float>(index % 10);
    *lines[index] = AddLine(panel, "Telemetry Line " + std::to_string(index), {x, y}, 560.f);
  }
}

// Callers choose just the lower end: -1 for steering, which goes both ways, and 0 for the pedals,
// handbrake and nitro.
Slider* AddOverrideSlider(GameObject& panel, const char* name, float y, float minValue) {
  Slider* slider = AddSlider(std::string("Override ") + name, panel, {60.f, y}, {420.f, 40.f},
                             {.minValue = minValue});
  AddLine(panel, std::string("Override ") + name + " Label", {-250.f, y}, 180.f)->SetText(name);
  // Parented to the slider's object rather than the panel, and that parenting is the one link made
  // here between the value text and its slider. Its position is therefore relative to the slider:
  // 270 lies 60 beyond the right end of a slider 420 wide.
  AddLine(slider->GetGameObject(), std::string("Override ") + name + " Value", {270.f, 0.f}, 100.f)
      ->GetGameObject()
      .AddComponent<TORV_UI_SliderValueText>();
  return slider;
}

// A button that flips an on/off choice and shows it in its label ("Override: on").
void AddSwitch(GameObject& panel, const std::string& name, Vector2 at, bool on,
               std::function<void(bool)> changed) {
  Button* button = AddButton(name + " Switch", panel, at, {300.f, 60.f}, "", {});
  Text* label = &LabelOf(*button);
  const auto show = [label, name](bool value) {
    if (label) label->SetText(name + (value ? ": on" : ": off"));
  };
  // Shows the starting state without calling `changed`, so `on` has to agree with what the
  // controlled object already holds.
  show(on);
  // The listener keeps its own copy of the state, which is why the lambda is mutable. The label
  // follows clicks on this button; a change made elsewhere to the controlled value doesn't reach
  // it.
  button->OnClick().AddListener(button, [on, show, changed = std::move(changed)]() mutable {
    on = !on;
    show(on);
    changed(on);
  });
}

void AddInputOverride(GameObject& canvas, TORV_CarController* vehicle) {
  // Under the dashboard's indicator column, clear of its lamp row along the top.
  GameObject* panel =
      AddToggledPanel(canvas, "Override", {-590.f, 85.f}, {0.f, 40.f}, {700.f, 420.f});
  auto* overridePanel = panel->AddComponent<TORV_UI_InputOverridePanel>();
  overridePanel->throttleSlider = AddOverrideSlider(*panel, "Throttle", 160.f, 0.f);
  overridePanel->brakeSlider = AddOverrideSlider(*panel, "Brake", 100.f, 0.f);
  overridePanel->steerSlider = AddOverrideSlider(*panel, "Steer", 40.f, -1.f);
  overridePanel->handbrakeSlider = AddOverrideSlider(*panel, "Handbrake", -20.f, 0.f);
  overridePanel->nosSlider = AddOverrideSlider(*panel, "Nitro", -80.f, 0.f);
  AddSwitch(*panel, "Override", {-170.f, -140.f}, false,
            [overridePanel](bool on) { overridePanel->overrideEnabled = on; });
  auto* player = panel->AddComponent<TORV_UI_PlayerVehicleToggle>();
  // Set before the switch below is made, so a click finds the vehicle in place. The switch starts
  // at on, which assumes that `vehicle` is the player vehicle when the panel is built.
  player->vehicle = vehicle;
  AddSwitch(*panel, "Player", {170.f, -140.f}, true, [player](bool on) { player->Toggle(on); });
  overridePanel->statusText = AddLine(*panel, "Override Status", {0.f, -190.f}, 640.f);
}

// Behind every other element: a drag over the free screen turns the vehicle camera.
void AddCameraDragArea(GameObject& canvas) {
  // Fully transparent but still a panel over the canvas, so it can take drags without hiding the
  // view.
  GameObject* area = AddPanel("Camera Drag Area", canvas, true, {0.f, 0.f, 0.f, 0.f});
  area->AddComponent<TORV_UI_CameraDragArea>();
  // First among its siblings means drawn first, and so behind the others; buttons and panels over
  // it get the pointer before it does.
  area->GetTransform().SetAsFirstSibling();
}

}  // namespace

void AddVehicleDiagnosticPanels(GameObject& canvas, TORV_CarController* vehicle) {
  AddCameraDragArea(canvas);
  AddTelemetryLines(
      *AddToggledPanel(canvas, "Telemetry", {-580.f, 440.f}, kTelemetryAt, kTelemetrySize));
  AddInputOverride(canvas, vehicle);
}

void RegisterTelemetryTemplate() {
  // Has to come before the lookup below, as the template's name is itself one of the package's
  // texts.
  RegisterPackageTexts();
  const std::string& name = Texts::Get(PanelTexts::kTelemetryTemplate);
  // Makes a repeated call harmless: the template that is already registered stays.
  if (Prefabs::Has(name)) return;
  // The builder captures nothing and makes everything under the root it is given, so each instance
  // gets its own panel and texts. Unlike the toggled panel, this one isn't closed after it is
  // made.
  Prefabs::Register(name, [](GameObject& root) {
    MakeCanvas(root);
    GameObject* panel =
        AddMark("Telemetry Panel", root, kTelemetryAt, kTelemetrySize, kBackdrop, Touches::Catch);
    AddTelemetryLines(*panel);
  });
}

}  // namespace vex
