/*
 * Puts together the driving dashboard: dial, lamps, gauges, command buttons, options, informer and
 * version line. AddVehicleDashboard makes one TORV_DashboardUI, and the helpers build the pieces
 * and store those it works with in its fields. Command buttons carry a TORV_UI_ActionButton with
 * the action they issue, and dropdowns carry a control whose OnValueChanged gets the choice. The
 * order in which objects are added or moved matters, as later siblings are drawn over earlier
 * ones.
 */
#include "app/scenes/vehicle_dashboard.hpp"

#include <string>
#include <vector>

#include "app/scenes/ui_kit.hpp"
#include "app/scenes/vehicle_customization_menu.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/rebind/ui_rebind_input.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/ui/dashboard_ui.hpp"
#include "game/vehicle_setup/ui/ui_action_button.hpp"
#include "game/vehicle_setup/ui/ui_gear_selector_slider.hpp"
#include "game/vehicle_setup/ui/ui_informer.hpp"
#include "game/vehicle_setup/ui/ui_reset_bindings_button.hpp"
#include "game/vehicle_setup/ui/ui_settings_dropdowns.hpp"
#include "game/vehicle_setup/ui/ui_transmission_dropdown.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr Vector2 kDialCentre{0.f, -330.f};
constexpr float kDialSize = 280.f;
// The needle points up and to the left at rest, and sweeps right as the engine revs.
constexpr float kNeedleRest = 85.f;
constexpr Vector2 kCommandButton{200.f, 70.f};
constexpr Color kDialColor{0.06f, 0.07f, 0.09f, 0.75f};
constexpr Color kNeedleColor{0.95f, 0.25f, 0.15f, 1.f};
constexpr Color kLabelDark{0.35f, 0.35f, 0.38f, 1.f};
constexpr Color kIndicatorColor{0.3f, 0.95f, 0.35f, 1.f};

void AddSpeedometer(TORV_DashboardUI& dashboard, GameObject& panel) {
  AddMark("Dial", panel, kDialCentre, {kDialSize, kDialSize}, kDialColor);
  // At 125 units the needle stays inside the dial's radius of 280 / 2 = 140.
  GameObject* needle = AddMark("Needle", panel, kDialCentre, {10.f, 125.f}, kNeedleColor);
  // Puts the pivot at the middle of the needle's bottom end and that end on the dial's centre, so
  // the needle turns about its foot. With the pivot in its middle, both ends would swing.
  PlaceOnEdge(*needle, {0.5f, 0.5f}, {0.5f, 0.f}, kDialCentre);
  needle->GetTransform().SetLocalEulerAngles({0.f, 0.f, kNeedleRest});
  dashboard.speedometer.needle = needle;
  dashboard.gearText =
      AddText("Gear Text", panel, kDialCentre + Vector2{0.f, 75.f}, {120.f, 70.f}, "", 56);
  dashboard.gearText->SetColor(kButtonColor);
  dashboard.speedText =
      AddText("Speed Text", panel, kDialCentre + Vector2{0.f, -10.f}, {240.f, 80.f}, "", 64);
  AddText("Speed Unit", panel, kDialCentre + Vector2{0.f, -60.f}, {200.f, 40.f}, "km/h", 26)
      ->SetColor(kCaptionColor);
  dashboard.rpmText =
      AddText("RPM Text", panel, kDialCentre + Vector2{0.f, -105.f}, {200.f, 40.f}, "", 30);
}

// Returns the Image of the mark, as the dashboard's lamp fields take images and not objects. The
// label is a child with a colour of its own, so recolouring the image leaves the letters dark.
Image* AddLamp(GameObject& panel, const std::string& name, float x) {
  GameObject* lamp = AddMark(name + " Lamp", panel, {x, 440.f}, {96.f, 52.f}, {0, 0, 0, 0.2f});
  AddText("Label", *lamp, {0.f, 0.f}, {96.f, 52.f}, name, 28)->SetColor(kLabelDark);
  return lamp->GetComponent<Image>();
}

// Six lamps 96 wide stand 120 apart from -300 to 300, which centres the row and leaves 24 units
// between neighbours.
void AddLamps(TORV_DashboardUI& dashboard, GameObject& panel) {
  dashboard.leftIndicatorLamp = AddLamp(panel, "<", -300.f);
  dashboard.espLamp = AddLamp(panel, "ESP", -180.f);
  dashboard.absLamp = AddLamp(panel, "ABS", -60.f);
  dashboard.tcsLamp = AddLamp(panel, "TCS", 60.f);
  dashboard.lowBeamLamp = AddLamp(panel, "LIGHTS", 180.f);
  dashboard.rightIndicatorLamp = AddLamp(panel, ">", 300.f);
}

Image* AddGauge(GameObject& panel, const std::string& name, float x, Color color) {
  AddText(name + " Caption", panel, {x, -395.f}, {240.f, 36.f}, name, 26)->SetColor(kCaptionColor);
  return AddFillBar(name + " Gauge", panel, {x, -435.f}, {240.f, 28.f}, color);
}

// REC and REPLAY both come to stand at (560, 440), so two tags shown at once would cover each
// other. They start hidden, and the dashboard holds them as its indicators.
GameObject* AddIndicatorTag(GameObject& panel, const std::string& name, Color color) {
  GameObject* tag = AddMark(name, panel, {560.f, 440.f}, {180.f, 52.f}, color);
  AddText("Label", *tag, {0.f, 0.f}, {180.f, 52.f}, name, 30);
  tag->SetActive(false);
  return tag;
}

// A button that issues one command; with `indicated`, a lit mark on it shows the state.
TORV_UI_ActionButton* AddCommand(GameObject& parent, const std::string& name, Vector2 at,
                                 ButtonAction action, bool indicated = false,
                                 Vector2 size = kCommandButton) {
  Button* button = AddButton(name + " Button", parent, at, size, name, {}, {.fontSize = 32});
  auto* command = button->GetGameObject().AddComponent<TORV_UI_ActionButton>();
  command->action = action;
  if (indicated) {
    // Tucked into the top right corner: on a button of 200 by 70 the mark stands at (86, 21).
    // Without `indicated` no mark is made and stateIndicator stays unset.
    GameObject* mark =
        AddMark("On", button->GetGameObject(), {size.x / 2.f - 14.f, size.y / 2.f - 14.f},
                {16.f, 16.f}, kIndicatorColor);
    command->stateIndicator = mark;
  }
  return command;
}

void AddGearControls(TORV_DashboardUI& dashboard, GameObject& panel) {
  dashboard.gearDownButton =
      &AddCommand(panel, "-", {-250.f, -250.f}, ButtonAction::GearDown, false, {110.f, 80.f})
           ->GetGameObject();
  dashboard.gearUpButton =
      &AddCommand(panel, "+", {250.f, -250.f}, ButtonAction::GearUp, false, {110.f, 80.f})
           ->GetGameObject();

  // The whole steps 0 to 3 stand for D, N, R and P in the order of the labels below, so range and
  // labels must change together. The labels are 108 apart, at -162, -54, 54 and 162.
  GameObject* selector = &AddSlider("DNRP Selector", panel, {0.f, -150.f}, {360.f, 34.f},
                                    {.minValue = 0.f, .maxValue = 3.f, .wholeNumbers = true})
                              ->GetGameObject();
  const char* positions[] = {"D", "N", "R", "P"};
  for (int i = 0; i < 4; ++i) {
    AddText(std::string(positions[i]) + " Position", *selector,
            {-162.f + 108.f * static_cast<float>(i), 40.f}, {60.f, 40.f}, positions[i], 30);
  }
  selector->AddComponent<TORV_UI_GearSelectorSlider>();
  selector->SetActive(false);
  dashboard.dnrpSelector = selector;
}

// The right column steps down by 85: engine at 340, lights 255, hazard 170, camera 85 and trailer
// 0. Of the commands here, just the lights and the trailer carry a state mark.
void AddCommands(GameObject& panel) {
  struct Entry {
    const char* name;
    ButtonAction action;
    bool indicated;
  };
  constexpr Entry kRight[] = {{"Engine", ButtonAction::StartEngine, false},
                              {"Lights", ButtonAction::Headlights, true},
                              {"Hazard", ButtonAction::HazardLights, false},
                              {"Camera", ButtonAction::ChangeCamera, false},
                              {"Trailer", ButtonAction::TrailAttachDetach, true}};
  float y = 340.f;
  for (const Entry& entry : kRight) {
    AddCommand(panel, entry.name, {820.f, y}, entry.action, entry.indicated);
    y -= 85.f;
  }
  AddCommand(panel, "Options", {820.f, 440.f}, ButtonAction::Options);
  // A column in from the left edge, whose own column holds the demo scenes' switcher.
  AddCommand(panel, "Left", {-590.f, 340.f}, ButtonAction::LeftIndicator);
  AddCommand(panel, "Right", {-590.f, 255.f}, ButtonAction::RightIndicator);
  AddCommand(panel, "Stop", {-590.f, 170.f}, ButtonAction::StopEngine);
}

// Gathers the driving instruments in one layer, so that they can be shown or hidden together
// through dashboardPanel, apart from the options and customization panels beside it.
GameObject* AddDashboardPanel(TORV_DashboardUI& dashboard) {
  GameObject* panel = AddLayer("Dashboard Panel", dashboard.GetGameObject());
  AddSpeedometer(dashboard, *panel);
  AddLamps(dashboard, *panel);
  dashboard.nitroGauge = AddGauge(*panel, "NITRO", -330.f, {0.2f, 0.6f, 1.f, 1.f});
  dashboard.fuelGauge = AddGauge(*panel, "FUEL", 330.f, {0.95f, 0.75f, 0.15f, 1.f});
  dashboard.recordingIndicator = AddIndicatorTag(*panel, "REC", {0.85f, 0.1f, 0.1f, 1.f});
  dashboard.replayIndicator = AddIndicatorTag(*panel, "REPLAY", {0.15f, 0.6f, 0.25f, 1.f});
  AddGearControls(dashboard, *panel);
  AddCommands(*panel);
  return panel;
}

// A caption on the left of a row of the options panel.
void AddRowCaption(GameObject& panel, const std::string& name, float y) {
  AddText(name + " Caption", panel, {-250.f, y}, {320.f, 60.f}, name, 34)
      ->SetAlignment(Text::Alignment::Left);
}

// Puts the control on the dropdown's own object. The type cannot be deduced from the arguments, so
// callers name it. Nothing is connected yet: each caller adds its own listener, as the controls
// take a change in different forms.
template <class Control>
Control* AddSettingDropdown(GameObject& panel, const std::string& name, float y,
                            const std::vector<std::string>& options) {
  AddRowCaption(panel, name, y);
  Dropdown* dropdown = AddDropdown(name + " Dropdown", panel, {150.f, y}, options);
  return dropdown->GetGameObject().AddComponent<Control>();
}

void AddOptionDropdowns(GameObject& panel) {
  // Built bottom row first: an open list draws over the rows under it.
  auto* quality = AddSettingDropdown<TORV_UI_QualityDropdown>(panel, "Quality", -20.f,
                                                              QualitySettings::Names());
  // This control and the sound one are given their dropdown and hear of a change with the Dropdown
  // itself; the other three get the chosen index.
  quality->dropdown = quality->GetGameObject().GetComponent<Dropdown>();
  quality->dropdown->OnChanged().AddListener(
      quality, [quality](Dropdown& changed) { quality->OnValueChanged(changed); });
  auto* sound =
      AddSettingDropdown<TORV_UI_AudioPauseDropdown>(panel, "Sound", 70.f, {"Playing", "Paused"});
  sound->dropdown = sound->GetGameObject().GetComponent<Dropdown>();
  sound->dropdown->OnChanged().AddListener(
      sound, [sound](Dropdown& changed) { sound->OnValueChanged(changed); });
  std::vector<std::string> presets;
  // The names keep the order of behaviorTypes, so the index chosen in the dropdown is the index of
  // the preset. They are copied once, when the panel is built, so presets added later do not
  // appear.
  for (const BehaviorType& preset : TORV_Settings::Instance()->behaviorTypes) {
    presets.push_back(preset.behaviorName);
  }
  auto* behavior = AddSettingDropdown<TORV_UI_BehaviorDropdown>(panel, "Behaviour", 160.f, presets);
  behavior->GetGameObject().GetComponent<Dropdown>()->OnValueChanged().AddListener(
      behavior, [behavior](int index) { behavior->OnValueChanged(index); });
  // OnValueChanged gets the position in this list, so the order of the names carries meaning, here
  // and for the gearbox: reordering them changes what a choice does.
  auto* mobile = AddSettingDropdown<TORV_UI_MobileControllerDropdown>(
      panel, "Touch controls", 250.f, {"Buttons", "Tilt", "Wheel", "Joystick"});
  mobile->GetGameObject().GetComponent<Dropdown>()->OnValueChanged().AddListener(
      mobile, [mobile](int option) { mobile->OnValueChanged(option); });
  auto* gearbox = AddSettingDropdown<TORV_UI_TransmissionDropdown>(
      panel, "Gearbox", 340.f, {"Automatic", "Automatic DNRP", "Manual"});
  gearbox->GetGameObject().GetComponent<Dropdown>()->OnValueChanged().AddListener(
      gearbox, [gearbox](int option) { gearbox->OnValueChanged(option); });
}

void AddAidButtons(GameObject& panel) {
  struct Entry {
    const char* name;
    ButtonAction action;
  };
  constexpr Entry kAids[] = {{"ABS", ButtonAction::ABS},
                             {"ESP", ButtonAction::ESP},
                             {"TCS", ButtonAction::TCS},
                             {"Steer aid", ButtonAction::SteeringHelper},
                             {"Grip aid", ButtonAction::TractionHelper},
                             {"Spin aid", ButtonAction::AngularDragHelper}};
  // Two rows of three, by remainder and whole division: i = 4 gives column 1 and row 1, so x =
  // -100 + 100 = 0 and y = -120 - 85 = -205.
  for (int i = 0; i < 6; ++i) {
    const float x = -300.f + 200.f * static_cast<float>(i % 3);
    const float y = -120.f - 85.f * static_cast<float>(i / 3);
    AddCommand(panel, kAids[i].name, {x + 100.f, y}, kAids[i].action, true, {190.f, 70.f});
  }
}

void AddOptionsPanel(TORV_DashboardUI& dashboard) {
  GameObject* panel = AddMark("Options Panel", dashboard.GetGameObject(), {0.f, 20.f},
                              {900.f, 900.f}, kPanelColor, Touches::Catch);
  AddText("Title", *panel, {0.f, 410.f}, {600.f, 60.f}, "Options", 44);
  AddAidButtons(*panel);
  auto* reset =
      AddButton("Reset Bindings Button", *panel, {-180.f, -370.f}, {320.f, 80.f}, "Reset keys", {})
          ->GetGameObject()
          .AddComponent<TORV_UI_ResetBindingsButton>();
  // The rebinding rows are gathered once, here, so they have to exist before the dashboard is
  // built; a row made later is not in the reset button's list.
  for (TORV_UI_RebindInput* row : FindObjectsOfType<TORV_UI_RebindInput>(true)) {
    reset->rows.emplace_back(row);
  }
  reset->GetGameObject().GetComponent<Button>()->OnClick().AddListener(
      reset, [reset] { reset->OnClick(); });
  // Issues the same command as the Options button on the dashboard, so this panel needs no hiding
  // code of its own.
  AddCommand(*panel, "Close", {230.f, -370.f}, ButtonAction::Options, false, {240.f, 80.f});
  // Last: their lists open over the buttons.
  AddOptionDropdowns(*panel);
  panel->SetActive(false);
  dashboard.optionsPanel = panel;
}

void AddInformer(GameObject& canvas) {
  // The informer sits on the holder and not on the panel it shows, so it stays active while the
  // panel is hidden.
  GameObject* holder = AddHolder("Vehicle Informer", canvas);
  auto* informer = holder->AddComponent<TORV_UI_Informer>();
  GameObject* panel =
      AddMark("Informer Panel", *holder, {0.f, 360.f}, {900.f, 70.f}, {0.f, 0.f, 0.f, 0.6f});
  informer->panel = panel->AddComponent<CanvasGroup>();
  informer->messageText = AddText("Message", *panel, {0.f, 0.f}, {880.f, 64.f}, "", 34);
  panel->SetActive(false);
}

void AddVersionLine(GameObject& canvas) {
  Text* line = AddText("Package Version", canvas, {0.f, -478.f}, {360.f, 30.f}, "", 20);
  line->SetColor(kCaptionColor);
  line->GetGameObject().AddComponent<TORV_UI_FixedText>();
}

}  // namespace

// Makes an empty layer for the touch controls. It has to be called before AddVehicleDashboard,
// which takes the panel and orders it among the canvas's children.
GameObject* AddVehicleMobilePanel(GameObject& canvas) {
  return AddLayer("Mobile Panel", canvas);
}

void AddVehicleDashboard(GameObject& canvas, GameObject& mobilePanel) {
  GameObject* holder = AddLayer("Vehicle Dashboard", canvas);
  auto* dashboard = holder->AddComponent<TORV_DashboardUI>();
  GameObject* panel = AddDashboardPanel(*dashboard);
  dashboard->dashboardPanel = panel;
  dashboard->mobileControlsPanel = &mobilePanel;
  // The driving controls and the dashboard lie under the canvas's menus.
  mobilePanel.GetTransform().SetAsFirstSibling();
  // Moved after the mobile panel, the dashboard ends up first and the mobile panel second, so the
  // touch controls are drawn over the dashboard. Swapping the two calls would reverse that.
  holder->GetTransform().SetAsFirstSibling();
  // A canvas without such a child leaves the field unset.
  if (GameObject* controls = canvas.FindChild("Controls Button")) {
    // Rebinding keys is for players at a keyboard.
    dashboard->touchOnlyWhenKeyboardButton = controls->GetComponent<Button>();
  }
  // The options open over the customization menu.
  GameObject* customization = AddVehicleCustomizationMenu(*holder);
  customization->SetActive(false);
  dashboard->customizationPanel = customization;
  AddOptionsPanel(*dashboard);
  // The informer and the version line go on the canvas itself, after the dashboard's holder, so
  // they are drawn over it and do not vanish when one of its panels is hidden.
  AddInformer(canvas);
  AddVersionLine(canvas);
}

}  // namespace vex
