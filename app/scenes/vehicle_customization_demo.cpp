/*
 * Builds a side panel of car customization controls and runs a timed course that checks whether a
 * car's loadout survives a scene restart. AddVehicleCustomizationDemo creates the course and hands
 * it the car, the closed panel and whether the store lacked a loadout. Update then takes two steps
 * by scene time: SetUp puts on the demo loadout or compares the car with the one before the
 * restart, and opens the panel; Restart saves, keeps the text from Describe and reloads the scene.
 * That text lives in a static member, by which the next scene's course knows that it runs after a
 * restart.
 */
#include "app/scenes/vehicle_customization_demo.hpp"

#include <fmt/format.h>

#include <string>

#include "app/scenes/ui_kit.hpp"
#include "app/session/autopilot.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/static_state.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/demo/demo_customization.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/ui/ui_color_picker.hpp"
#include "game/vehicle_setup/ui/ui_suspension_slider.hpp"
#include "game/vehicle_setup/ui/ui_upgrade_button.hpp"

namespace vex {
namespace {

using namespace ui_kit;
using Setting = TORV_UI_SuspensionSlider::SuspensionSetting;

constexpr Color kDemoPanelColor{0.05f, 0.06f, 0.09f, 0.78f};
constexpr Color kTrackColor{0.2f, 0.2f, 0.24f, 1.f};
constexpr Color kFillColor{0.95f, 0.55f, 0.1f, 1.f};
constexpr float kColumnWidth = 440.f;
constexpr float kRow = 47.f;

// The demo loadout: what a player might pick on the first visit.
constexpr Color kDemoPaint{0.78f, 0.07f, 0.09f, 1.f};
constexpr int kDemoSpoiler = 1;
constexpr int kDemoWheel = 2;

// A track lit up to the value, without a knob.
SliderLook Track(float minValue, float maxValue) {
  return {.minValue = minValue,
          .maxValue = maxValue,
          .track = kTrackColor,
          .fill = kFillColor,
          .handle = false};
}

// The top-left corner of a column's row, measured from the panel's centre.
Vector2 RowAt(int column, float row) {
  // Columns count from 0 and x is the middle of the column: column 0 gives -440 + 220 = -220,
  // column 1 gives 220. Rows run down from y = 430, so row 1.2 lies at 430 - 56.4 = 373.6.
  return {-kColumnWidth + column * kColumnWidth + kColumnWidth / 2.f, 430.f - row * kRow};
}

void AddUpgradeButtons(GameObject& panel) {
  struct Row {
    const char* name;
    TORV_UI_UpgradeButton::UpgradeClass upgrade;
  };
  constexpr Row kRows[] = {{"Engine", TORV_UI_UpgradeButton::UpgradeClass::Engine},
                           {"Handling", TORV_UI_UpgradeButton::UpgradeClass::Handling},
                           {"Brake", TORV_UI_UpgradeButton::UpgradeClass::Brake},
                           {"Speed", TORV_UI_UpgradeButton::UpgradeClass::Speed},
                           {"Nitro", TORV_UI_UpgradeButton::UpgradeClass::NOS}};
  AddText("Upgrades Title", panel, RowAt(0, 0), {kColumnWidth - 20.f, kRow}, "Upgrades", 34);
  float row = 1.2f;
  for (const Row& entry : kRows) {
    const Vector2 at = RowAt(0, row);
    Button* button = AddButton(std::string(entry.name) + " Upgrade", panel, {at.x - 60.f, at.y},
                               {280.f, kRow * 0.85f}, entry.name, {});
    auto* upgrade = button->GetGameObject().AddComponent<TORV_UI_UpgradeButton>();
    upgrade->upgradeClass = entry.upgrade;
    upgrade->levelText = AddText(std::string(entry.name) + " Level", panel, {at.x + 150.f, at.y},
                                 {100.f, kRow}, "0", 34);
    // The handler is given by its name as text, so the compiler does not notice when the method is
    // renamed. AddVehicleCustomizationPanel registers the handlers before it calls this function.
    button->OnClick().Bind(*upgrade, "OnClick");
    row += 1.f;
  }
}

// Takes a title row and three slider rows 0.8 apart. Started at row 7, the title is at 7 and the
// sliders at 8, 8.8 and 9.6, which leaves room for the next picker at 11. No event is bound here:
// the picker just gets its target and its sliders.
void AddColorPicker(GameObject& panel, const char* name, TORV_UI_ColorPicker::ColorTarget target,
                    float row) {
  AddText(std::string(name) + " Title", panel, RowAt(0, row), {kColumnWidth - 20.f, kRow}, name,
          30);
  GameObject* holder = AddHolder(std::string(name) + " Picker", panel);
  auto* picker = holder->AddComponent<TORV_UI_ColorPicker>();
  picker->colorTarget = target;
  const char* channels[] = {"R", "G", "B"};
  // Pointers to the picker's own fields, in the order of the channel names, so that the loop can
  // store each new slider in the matching field. Reordering one array without the other would put
  // the R slider in another channel's field.
  Ref<Slider>* sliders[] = {&picker->redSlider, &picker->greenSlider, &picker->blueSlider};
  for (int channel = 0; channel < 3; ++channel) {
    const Vector2 at = RowAt(0, row + 1.f + static_cast<float>(channel) * 0.8f);
    AddText(std::string(name) + " " + channels[channel], panel, {at.x - 190.f, at.y}, {50.f, kRow},
            channels[channel], 28);
    *sliders[channel] = AddSlider(std::string(name) + " " + channels[channel] + " Slider", panel,
                                  {at.x + 20.f, at.y}, {340.f, 26.f}, Track(0.f, 1.f));
  }
}

void AddSuspensionSliders(GameObject& panel) {
  struct Row {
    const char* name;
    Setting setting;
    float minValue;
    float maxValue;
  };
  constexpr Row kRows[] = {
      {"Camber front", Setting::Cambers_Front, -6.f, 6.f},
      {"Camber rear", Setting::Cambers_Rear, -6.f, 6.f},
      {"Spring front", Setting::SuspensionSprings_Front, 20000.f, 90000.f},
      {"Spring rear", Setting::SuspensionSprings_Rear, 20000.f, 90000.f},
      {"Travel front", Setting::SuspensionDistances_Front, 0.f, 0.4f},
      {"Travel rear", Setting::SuspensionDistances_Rear, 0.f, 0.4f},
      {"Damper front", Setting::SuspensionDampers_Front, 500.f, 8000.f},
      {"Damper rear", Setting::SuspensionDampers_Rear, 500.f, 8000.f},
      {"Ride height front", Setting::SuspensionTargets_Front, 0.f, 1.f},
      {"Ride height rear", Setting::SuspensionTargets_Rear, 0.f, 1.f},
  };
  AddText("Suspension Title", panel, RowAt(1, 0), {kColumnWidth - 20.f, kRow}, "Suspension", 34);
  float row = 1.f;
  for (const Row& entry : kRows) {
    const Vector2 label = RowAt(1, row);
    AddText(std::string(entry.name) + " Label", panel, {label.x - 60.f, label.y},
            {300.f, kRow * 0.8f}, entry.name, 26)
        ->SetAlignment(Text::Alignment::Left);
    const Vector2 at = RowAt(1, row + 0.75f);
    Slider* slider = AddSlider(std::string(entry.name) + " Slider", panel, {at.x - 50.f, at.y},
                               {320.f, 26.f}, Track(entry.minValue, entry.maxValue));
    // Shares the object with its slider, and gets its setting and value text before the event is
    // bound, so a change it hears of finds both in place.
    auto* control = slider->GetGameObject().AddComponent<TORV_UI_SuspensionSlider>();
    control->suspensionSetting = entry.setting;
    Text* value = AddText(std::string(entry.name) + " Value", panel, {at.x + 160.f, at.y},
                          {120.f, kRow}, "", 26);
    value->SetAlignment(Text::Alignment::Right);
    control->valueText = value;
    slider->OnValueChanged().Bind(*control, "ApplySliderValue");
    row += 1.7f;
  }
}

}  // namespace

// Builds the controls while the panel is active and closes it at the end;
// VehicleCustomizationCourse::SetUp opens it later. The two RegisterHandlers calls come first
// because the helpers bind OnClick and ApplySliderValue by name.
GameObject* AddVehicleCustomizationPanel() {
  TORV_UI_UpgradeButton::RegisterHandlers();
  TORV_UI_SuspensionSlider::RegisterHandlers();
  if (!FindObjectOfType<EventSystem>())
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvasObject = GameObject::Create("Customization Canvas");
  MakeCanvas(*canvasObject);
  GameObject* panel =
      AddMark("Customization Panel", *canvasObject, {}, {}, kDemoPanelColor, Touches::Catch);
  // The full height of the screen, whatever its shape.
  PlaceSpan(*panel, {1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {-10.f, 0.f},
            {2.f * kColumnWidth + 20.f, -20.f});
  AddUpgradeButtons(*panel);
  AddColorPicker(*panel, "Wheel smoke", TORV_UI_ColorPicker::ColorTarget::WheelSmoke, 7.f);
  AddColorPicker(*panel, "Headlights", TORV_UI_ColorPicker::ColorTarget::Headlights, 11.f);
  AddSuspensionSliders(*panel);
  panel->SetActive(false);
  return panel;
}

namespace {

// Puts the demo loadout on through the managers, as the customization screens would.
void PutOnDemoLoadout(TORV_Customizer& customizer) {
  // A car may lack any of these managers: a missing one is skipped and the rest of the loadout
  // still goes on.
  if (auto* painter = customizer.GetPaintManager()) painter->Paint(kDemoPaint);
  if (auto* spoilers = customizer.GetSpoilerManager()) spoilers->Upgrade(kDemoSpoiler);
  if (auto* sirens = customizer.GetSirenManager()) sirens->Upgrade(0);
  if (auto* wheels = customizer.GetWheelManager()) wheels->ChangeWheel(kDemoWheel);
  // front() and back() need at least one material. With exactly one, the front and both sides get
  // the same decal; with more, the sides get the last. The back is not set.
  if (auto* decals = customizer.GetDecalManager(); decals && !decals->decalMaterials.empty()) {
    decals->Upgrade(TORV_DecalManager::Front, decals->decalMaterials.front());
    decals->Upgrade(TORV_DecalManager::Left, decals->decalMaterials.back());
    decals->Upgrade(TORV_DecalManager::Right, decals->decalMaterials.back());
  }
  // The second material is wanted, so a list of one or none leaves the neon as it is.
  if (auto* neons = customizer.GetNeonManager(); neons && neons->neonMaterials.size() > 1) {
    neons->Upgrade(neons->neonMaterials[1]);
  }
  if (auto* upgrades = customizer.GetUpgradeManager()) {
    for (int i = 0; i < 3; ++i) upgrades->UpgradeEngine();
    for (int i = 0; i < 2; ++i) upgrades->UpgradeBrake();
    upgrades->UpgradeHandling();
    for (int i = 0; i < 2; ++i) upgrades->UpgradeSpeed();
    upgrades->UpgradeNitro();
  }
  if (auto* data = customizer.GetCustomizationDataManager()) {
    data->SetCamberFront(-1.5f);
    data->SetCamberRear(-0.5f);
    data->SetSuspensionSpringFront(50000.f);
    data->SetSuspensionDamperRear(3000.f);
    data->SetSuspensionTargets(0.4f);
    data->SetWheelSmokeColor({0.3f, 0.6f, 1.f, 1.f});
    data->SetHeadlightColor({1.f, 0.9f, 0.7f, 1.f});
  }
}

// Joins the names of the direct children whose own active flag is on, in child order: with A and C
// on and B off the result is "A+C". With none on, or no children, it is "none".
std::string Shown(const Transform& holder) {
  std::string names;
  for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
    const GameObject& child = holder.GetChild(i)->GetGameObject();
    if (child.IsActiveSelf()) names += (names.empty() ? "" : "+") + child.GetName();
  }
  return names.empty() ? "none" : names;
}

// Alpha is left out and the channels are rounded to three decimals, so a change of alpha goes
// unnoticed when SetUp compares two descriptions. The demo paint reads (0.780 0.070 0.090).
std::string ColorText(const Color& color) {
  return fmt::format("({:.3f} {:.3f} {:.3f})", color.r, color.g, color.b);
}

}  // namespace

// Walks the car's parts in a fixed order and adds what it reads to one line. SetUp compares two
// such lines for equality, so a value is checked only if it is printed here, and only to the
// printed digits. Nothing that varies between runs of the same car, such as a time, may go in.
// Optional parts that are missing add nothing, so one lost in the restart shows up as a
// difference.
std::string VehicleCustomizationCourse::Describe(TORV_CarController& vehicle) {
  std::string text;
  for (const MeshRenderer* renderer :
       vehicle.GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
    // The paint is found by the object's name; renaming that object would drop the paint from the
    // comparison without any error.
    if (renderer->GetGameObject().GetName() == "Body Shell") {
      text += "paint " + ColorText(renderer->SharedMaterial()->MainColor());
    }
  }
  if (TORV_Customizer* customizer = TORV_Customizer::Of(&vehicle)) {
    if (auto* spoilers = customizer->GetSpoilerManager()) {
      text += " spoilers " + Shown(spoilers->GetTransform());
      for (const Ref<TORV_Spoiler>& spoiler : spoilers->spoilers) {
        if (spoiler && spoiler->GetGameObject().IsActiveSelf() && spoiler->spoilerRenderer) {
          text += " " + ColorText(spoiler->spoilerRenderer->SharedMaterial()->MainColor());
        }
      }
    }
    if (auto* sirens = customizer->GetSirenManager())
      text += " siren " + Shown(sirens->GetTransform());
    if (auto* decals = customizer->GetDecalManager())
      text += " decals " + Shown(decals->GetTransform());
    if (auto* neons = customizer->GetNeonManager()) text += " neon " + Shown(neons->GetTransform());
  }
  for (const Ref<TORV_WheelCollider>& wheel : vehicle.AllWheelColliders()) {
    // An empty slot or a wheel without a model is passed over, so the code below can use both
    // without asking again.
    if (!wheel || !wheel->wheelModel) continue;
    // The x part is the last model child's scale with its sign: 1 prints as x+1, a mirrored -1 as
    // x-1, and a model without children as x+0.
    text += fmt::format(
        " wheel {} r {:.3f} x{:+.0f} camber {:.2f}", Shown(*wheel->wheelModel),
        wheel->GetPhysicsWheel()->GetRadius(),
        wheel->wheelModel->ChildCount() > 0
            ? wheel->wheelModel->GetChild(wheel->wheelModel->ChildCount() - 1)->GetLocalScale().x
            : 0.f,
        wheel->camber);
    const PhysicsWheel& physics = *wheel->GetPhysicsWheel();
    text +=
        fmt::format(" spring {:.0f} damper {:.0f} travel {:.3f} target {:.3f}",
                    physics.GetSuspensionSpring().spring, physics.GetSuspensionSpring().damper,
                    physics.GetSuspensionDistance(), physics.GetSuspensionSpring().targetPosition);
  }
  if (TORV_Lights* lights = vehicle.Lights()) {
    for (TORV_Light* lamp : lights->GetHeadlights())
      text += " headlight " + ColorText(lamp->GetLightColor());
  }
  if (TORV_Particles* particles = vehicle.Particles()) {
    for (const WheelParticles& wheel : particles->wheelParticles) {
      for (const Ref<ParticleSystem>& dust : wheel.allWheelParticles) {
        if (dust) text += " smoke " + ColorText(dust->main.startColor);
      }
    }
  }
  if (const TORV_Engine* engine = vehicle.Engine())
    text += fmt::format(" torque {:.1f}", engine->maximumTorqueAsNM);
  if (TORV_Axles* axles = vehicle.Axles()) {
    for (const Ref<TORV_Axle>& axle : axles->AxleList()) {
      if (axle) text += fmt::format(" brake {:.0f}", axle->maxBrakeTorque);
    }
  }
  if (const TORV_Stability* stability = vehicle.Stability()) {
    text += fmt::format(" helpers {:.3f} {:.3f}", stability->tractionHelperStrength,
                        stability->steerHelperStrength);
  }
  if (const TORV_Differential* differential = vehicle.Differential()) {
    text += fmt::format(" final drive {:.3f}", differential->finalDriveRatio);
  }
  if (TORV_OtherAddons* addons = vehicle.OtherAddons()) {
    if (const TORV_Nos* nitro = addons->GetNos())
      text += nitro->IsEnabled() ? " nitro" : " no nitro";
  }
  return text;
}

void VehicleCustomizationCourse::Update() {
  // What a restart kept goes with the world (a test's, or a relaunch) it was kept in.
  static const bool resetRegistered = [] {
    // A static local is initialised once in the process, so the callback is registered a single
    // time, however many frames and scenes pass through here. It captures nothing and touches
    // static members only, so it does not depend on a course that is gone.
    StaticState::RegisterReset([] {
      carBeforeRestart_.clear();
      sameCarAfterRestart_ = false;
    });
    return true;
  }();
  (void)resetRegistered;
  TORV_CarController* vehicle = car.Get();
  if (!vehicle) return;
  // If both steps fall due in one frame, the set-up runs first, so the loadout is on before
  // Restart saves it.
  if (!setUp_ && Time::TimeSinceSceneLoad() >= kSetUpSeconds) SetUp(*vehicle);
  // Once per run: the restarted scene only checks the car it gets back.
  const bool restartedBefore = restarted_ || !carBeforeRestart_.empty();
  // restarted_ stops a second try in this scene, also when Restart gave up for lack of a
  // customizer. The kept text stops the scenes after it, which would otherwise restart again and
  // again.
  if (Autopilots::CoursesScripted() && !restartedBefore &&
      Time::TimeSinceSceneLoad() >= restartSeconds) {
    Restart(*vehicle);
  }
}

void VehicleCustomizationCourse::SetUp(TORV_CarController& vehicle) {
  // Marked before the checks, so a car without a customizer is not tried again every frame; its
  // panel then stays closed.
  setUp_ = true;
  TORV_Customizer* customizer = TORV_Customizer::Of(&vehicle);
  if (!customizer) return;
  // A kept text means that this is the restarted scene. The demo loadout must not go on here, as
  // it would hide a loadout that failed to come back.
  if (!carBeforeRestart_.empty()) {
    sameCarAfterRestart_ = Describe(vehicle) == carBeforeRestart_;
    fmt::print("customization: the restarted scene shows {}\n",
               sameCarAfterRestart_ ? "the same car" : "another car:\n  " + Describe(vehicle));
  } else if (putOnDemoLoadout) {
    PutOnDemoLoadout(*customizer);
    fmt::print("customization: the demo loadout is on: {}\n", Describe(vehicle));
  }
  // Opened now, the controls show the car's values.
  if (GameObject* controls = panel.Get()) controls->SetActive(true);
}

void VehicleCustomizationCourse::Restart(TORV_CarController& vehicle) {
  restarted_ = true;
  TORV_Customizer* customizer = TORV_Customizer::Of(&vehicle);
  if (!customizer) return;
  // Saved and described from the same state of the car. The description has to be kept before
  // LoadScene, since the next scene's SetUp compares against it.
  customizer->SaveLoadout();
  carBeforeRestart_ = Describe(vehicle);
  fmt::print("customization: stored the loadout ({} bytes of JSON) and restarts the scene\n",
             KeyValueStore::Instance().GetString(customizer->LoadoutKey()).size());
  SceneManager::LoadScene(SceneManager::GetActiveScene().GetBuildIndex());
}

void AddVehicleCustomizationDemo(TORV_CarController& car) {
  TORV_Customizer* customizer = TORV_Customizer::Of(&car);
  if (!customizer) return;
  // The controls act on the scene manager's player vehicle. The car announces itself when it is
  // enabled, which in a scene being built comes before the manager listens.
  if (TORV_SceneManager* manager = TORV_SceneManager::Find()) manager->RegisterPlayer(&car);
  // Asked before KeepLoadout gets the customizer, so the answer tells whether an earlier run or
  // scene left a loadout. If one was there, SetUp does not put the demo loadout over it.
  const bool stored = KeyValueStore::Instance().HasKey(customizer->LoadoutKey());
  TORV_DemoCustomization::KeepLoadout(*customizer);
  auto* course =
      GameObject::Create("Customization Course")->AddComponent<VehicleCustomizationCourse>();
  course->car = &car;
  course->panel = AddVehicleCustomizationPanel();
  course->putOnDemoLoadout = !stored;
}

}  // namespace vex
