#include "app/scenes/driving_hud.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/scenes/garage_scene.hpp"
#include "app/scenes/sound_bank.hpp"
#include "app/scenes/sound_toggles.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/anim/tween_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/driving_ui/analog_gauge.hpp"
#include "game/driving_ui/camera_controller.hpp"
#include "game/driving_ui/cockpit_readouts.hpp"
#include "game/driving_ui/control_layouts.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/hud_channels.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/output_n.hpp"
#include "game/driving_ui/pointer_up_handler_button.hpp"
#include "game/driving_ui/pop_up_ui.hpp"
#include "game/driving_ui/race_reward_targets.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/driving_ui/steering_wheels.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/driving_ui/ui_km_button.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/game_ui_animation_manager.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/menus/vibration_switch.hpp"
#include "game/race/results/game_end.hpp"

namespace vex {
namespace {

using namespace ui_kit;
using Kind = PointerUpHandlerButton::ButtonType;

constexpr Color kPanel{0.f, 0.f, 0.f, 0.45f};
constexpr Color kPedal{1.f, 1.f, 1.f, 0.55f};
constexpr Color kAccent{0.f, 1.f, 0.8f, 1.f};

// A HUD panel: a dark face that takes the touches on it, hung on `anchor` of its parent with its
// centre `offset` from there.
Image* Panel(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset,
             Vector2 size, Color colour = kPanel) {
  return Anchored(AddMark(name, parent, offset, size, colour, Touches::Catch), anchor)
      ->GetComponent<Image>();
}

// A tap button on the HUD's dark face, its name across it, whose click runs `target`'s handler.
Button* TapButton(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset,
                  Vector2 size, Component& target, const char* handler,
                  const std::string& argument = "") {
  const ButtonLook look{
      .face = kPanel, .labelName = name + "Label", .labelBox = size, .fontSize = 28};
  return Anchored(
      AddButton(name, parent, offset, size, name, {{&target, handler, argument.c_str()}}, look),
      anchor);
}

// A pedal or held button: pressed while a finger stays on it, its name across it.
PointerUpHandlerButton* HoldButton(const std::string& name, GameObject& parent, Vector2 anchor,
                                   Vector2 offset, Vector2 size, Kind kind,
                                   ButtonUIClick& forwarder) {
  Image* image = Panel(name, parent, anchor, offset, size, kPedal);
  AddText(name + "Label", image->GetGameObject(), {}, size, name, 30);
  auto* button = image->GetGameObject().AddComponent<PointerUpHandlerButton>();
  button->Type = kind;
  button->uiEventForwarder = forwarder;
  button->buttonImage = image;
  button->offColor = Color{0.7f, 0.7f, 0.7f, 0.8f};
  button->onColor = kPedal;
  return button;
}

// One control set: the pedals on the right and the steering on the left, or mirrored.
void BuildControlSet(GameObject& set, int value, bool mirrored, ButtonUIClick& forwarder) {
  const auto at = [mirrored](Vector2 anchor, Vector2 offset) {
    return mirrored ? std::pair{Vector2{1.f - anchor.x, anchor.y}, Vector2{-offset.x, offset.y}}
                    : std::pair{anchor, offset};
  };
  const auto hold = [&](const char* name, Vector2 anchor, Vector2 offset, Vector2 size, Kind kind) {
    const auto [a, o] = at(anchor, offset);
    HoldButton(name, set, a, o, size, kind, forwarder);
  };
  const Vector2 pedal{210.f, 260.f};
  hold("Brake", {1.f, 0.f}, {-420.f, 170.f}, pedal, Kind::Brake);
  // The throttle pedal holds the throttle full down while pressed.
  hold("Throttle", {1.f, 0.f}, {-170.f, 190.f}, {210.f, 300.f}, Kind::FullThrottle);
  if (value == 2 || value == 3) {
    hold("Left", {0.f, 0.f}, {170.f, 170.f}, pedal, Kind::TurnLeft);
    hold("Right", {0.f, 0.f}, {420.f, 170.f}, pedal, Kind::TurnRight);
  }
  const auto [wheelAnchor, wheelOffset] = at({0.f, 0.f}, {300.f, 280.f});
  if (value == 4) {
    Image* rim = Panel("SteeringWheel", set, wheelAnchor, wheelOffset, {420.f, 420.f}, kPedal);
    auto* wheel = rim->GetGameObject().AddComponent<VEXSteeringWheel>();
    wheel->Wheel = &rim->GetGameObject().GetTransform();
    wheel->steering = rim;
  }
  if (value == 5) {
    Image* rim = Panel("SteeringController", set, wheelAnchor, wheelOffset, {420.f, 420.f}, kPedal);
    auto* wheel = rim->GetGameObject().AddComponent<VEXSteeringController>();
    wheel->steeringWheel = &rim->GetGameObject().GetTransform();
    wheel->steeringParent = &set.GetTransform();
  }
}

// The six control layouts by control value: tilt (0, 1), buttons (2, 3), wheel (4, 5). Every
// layout has the pedals; the button layouts add the steering arrows. Each layout holds a normal
// and a mirrored set, and shows the one of the player's inverted-controls choice; the pause
// settings swap them through one switcher per controller mode.
void BuildLayouts(GameObject& canvas, ButtonUIClick& forwarder, ControlLayouts& layouts,
                  std::vector<Ref<InvertControls>>& inverters) {
  for (int value = 0; value < 6; ++value) {
    GameObject* layout = AddHolder("Layout" + std::to_string(value), canvas, {}, {1920.f, 1080.f});
    GameObject* normal = AddHolder("Normal", *layout, {}, {1920.f, 1080.f});
    GameObject* mirrored = AddHolder("Inverted", *layout, {}, {1920.f, 1080.f});
    BuildControlSet(*normal, value, false, forwarder);
    BuildControlSet(*mirrored, value, true, forwarder);
    mirrored->SetActive(false);
    auto* sets = layout->AddComponent<invertSteering>();
    sets->normalControls = normal;
    sets->invertControls = mirrored;
    if (value % 2 == 0) {
      auto* inverter = layout->AddComponent<InvertControls>();
      inverter->normalControls = normal;
      inverter->invertControls = mirrored;
      inverters.emplace_back(inverter);
    }
    layout->SetActive(false);
    layouts.layouts.emplace_back(layout);
  }
  GameObject* gears =
      Anchored(AddHolder("GearControls", canvas, {-120.f, 40.f}, {180.f, 360.f}), {1.f, 0.5f});
  HoldButton("ShiftUp", *gears, {0.5f, 1.f}, {0.f, -80.f}, {160.f, 140.f}, Kind::ShiftUp,
             forwarder);
  HoldButton("ShiftDown", *gears, {0.5f, 0.f}, {0.f, 80.f}, {160.f, 140.f}, Kind::ShiftDown,
             forwarder);
  layouts.gearControls.emplace_back(gears);
}

// A pop-up hides the object above its own when it has slid away: the holder, never the canvas.
PopUpUI* PopUp(const std::string& name, GameObject& canvas, float y) {
  GameObject* holder = Anchored(AddHolder(name, canvas, {-160.f, y}, {320.f, 90.f}), {1.f, 0.5f});
  Image* slide =
      Panel(name + "Panel", *holder, {0.5f, 0.5f}, {PopUpUI::kHiddenX, 0.f}, {320.f, 90.f});
  auto* popUp = slide->GetGameObject().AddComponent<PopUpUI>();
  popUp->animRectTranform = RectTransform::Of(slide->GetGameObject());
  popUp->valueText = AddText(name + "Value", slide->GetGameObject(), {}, {300.f, 80.f}, "", 40);
  return popUp;
}

// An on/off setting of the pause panel: a button with a lamp in its corner that its toggle
// lights while the setting is on.
void SwitchButton(const std::string& name, GameObject& parent, Vector2 offset,
                  PauseManager& settings, const char* handler, SettingSwitch& toggle) {
  GameObject& button =
      TapButton(name, parent, {0.5f, 0.5f}, offset, {280.f, 100.f}, settings, handler)
          ->GetGameObject();
  toggle.type = SettingSwitch::Type::Switch;
  toggle.onImages.emplace_back(
      &Panel(name + "On", button, {1.f, 1.f}, {-15.f, -15.f}, {24.f, 24.f}, kAccent)
           ->GetGameObject());
  toggle.offImages.emplace_back(
      &Panel(name + "Off", button, {1.f, 1.f}, {-15.f, -15.f}, {24.f, 24.f})->GetGameObject());
}

// One tab's page of the pause panel, between the tab row and the run buttons.
GameObject* PausePage(const std::string& name, GameObject& root, GameUIAnimationManager& tabs) {
  GameObject* page = AddHolder(name, root, {0.f, -30.f}, {1300.f, 440.f});
  tabs.tabSlots.emplace_back(page);
  return page;
}

// Each row of a page fades in on its own as its tab opens.
Ref<CanvasGroup> Row(GameObject& page, const std::string& name, float y) {
  GameObject* row = AddHolder(name, page, {0.f, y}, {1300.f, 110.f});
  return Ref<CanvasGroup>(row->AddComponent<CanvasGroup>());
}

PauseManager* BuildPausePanel(GameObject& canvas, ButtonUIClick& buttons, UIHandler& screen,
                              GameUIAnimationManager& tabs,
                              const std::vector<Ref<InvertControls>>& inverters) {
  Image* panel =
      Panel("PausePanel", canvas, {0.5f, 0.5f}, {}, {1400.f, 860.f}, Color{0.f, 0.f, 0.f, 0.92f});
  GameObject& root = panel->GetGameObject();
  Anchored(AddText("PauseTitle", root, {0.f, -60.f}, {600.f, 80.f}, "PAUSED", 60), {0.5f, 1.f});
  // The close button slides the panel away and the run goes on.
  TapButton("Close", root, {1.f, 1.f}, {-80.f, -60.f}, {110.f, 90.f}, tabs, "OnSettingPanelClose");
  TapButton("Continue", root, {0.5f, 0.f}, {-380.f, 90.f}, {320.f, 110.f}, buttons,
            "PauseToContinue");
  TapButton("Restart", root, {0.5f, 0.f}, {0.f, 90.f}, {320.f, 110.f}, buttons, "PauseToRestart");
  TapButton("Home", root, {0.5f, 0.f}, {380.f, 90.f}, {320.f, 110.f}, buttons, "PasueToHome");

  // The settings in three tabs: general, control, advanced.
  const char* tabNames[] = {"GeneralTab", "ControlTab", "AdvancedTab"};
  const char* tabTitles[] = {"GENERAL", "CONTROLS", "ADVANCED"};
  for (int tab = 0; tab < 3; ++tab) {
    Button* button = TapButton(tabNames[tab], root, {0.5f, 1.f}, {(tab - 1) * 340.f, -160.f},
                               {320.f, 80.f}, tabs, "OnTabButtonClick", std::to_string(tab));
    Text* title = &LabelOf(*button);
    title->SetText(tabTitles[tab]);
    title->SetColor(tab == 0 ? tabs.tabTitleTextOnColor : tabs.tabTitleTextOffColor);
    button->SetInteractable(tab != 0);
    tabs.tabButtons.emplace_back(button);
    tabs.tabButtonImages.emplace_back(button->GetGameObject().GetComponent<Image>());
    tabs.tabTitleTexts.emplace_back(title);
  }

  auto* settings = root.AddComponent<PauseManager>();
  settings->soundPlayer = SoundEffectsPlayer::Find();
  settings->invertControlsUI = inverters;

  // General: sound, units, vibration and the privacy policy.
  GameObject* general = PausePage("GeneralSlots", root, tabs);
  Ref<CanvasGroup> sound = Row(*general, "Sound", 150.f);
  AddSoundToggles(sound->GetGameObject(), {160.f, 0.f}, {-160.f, 0.f}, {280.f, 100.f}, nullptr,
                  settings);
  Ref<CanvasGroup> units = Row(*general, "Units", 20.f);
  TapButton("Kilometres", units->GetGameObject(), {0.5f, 0.5f}, {-160.f, 0.f}, {280.f, 100.f},
            *settings, "OnUnitsChanged");
  TapButton("Miles", units->GetGameObject(), {0.5f, 0.5f}, {160.f, 0.f}, {280.f, 100.f}, *settings,
            "OnUnitsNotChanged");
  Ref<CanvasGroup> more = Row(*general, "More", -110.f);
  auto* vibration = root.AddComponent<VibrationSwitch>();
  GameObject& vibrate = TapButton("Vibration", more->GetGameObject(), {0.5f, 0.5f}, {-160.f, 0.f},
                                  {280.f, 100.f}, *vibration, "VibrationOnCLick")
                            ->GetGameObject();
  vibration->onIndicator =
      &Panel("VibrationOn", vibrate, {1.f, 1.f}, {-15.f, -15.f}, {24.f, 24.f}, kAccent)
           ->GetGameObject();
  vibration->offIndicator =
      &Panel("VibrationOff", vibrate, {1.f, 1.f}, {-15.f, -15.f}, {24.f, 24.f})->GetGameObject();
  TapButton("PrivacyPolicy", more->GetGameObject(), {0.5f, 0.5f}, {160.f, 0.f}, {280.f, 100.f},
            *settings, "PrivacyPolicy");
  tabs.pauseGeneralSlots = {sound, units, more};

  // Control: steering sensitivity, the controller, and how the car is driven.
  GameObject* control = PausePage("ControlSlots", root, tabs);
  Ref<CanvasGroup> steering = Row(*control, "Steering", 160.f);
  Slider* slider = AddSlider("Sensitivity", steering->GetGameObject(), {-100.f, 0.f}, {700.f, 40.f},
                             {.track = kPanel, .fill = kAccent});
  slider->OnValueChanged().Bind(*settings, "OnSensitivityLevelChanged");
  settings->sensitivitySlider = slider;
  settings->sensitivityText =
      AddText("SensitivityValue", steering->GetGameObject(), {360.f, 0.f}, {180.f, 60.f}, "", 36);
  Ref<CanvasGroup> cards = Row(*control, "Controller", 30.f);
  const char* cardNames[] = {"Tilt", "Buttons", "Wheel"};
  for (int mode = 0; mode < 3; ++mode) {
    TapButton(cardNames[mode], cards->GetGameObject(), {0.5f, 0.5f}, {(mode - 1) * 360.f, 0.f},
              {320.f, 100.f}, *settings, "OnControllerModeChanged", std::to_string(mode));
  }
  Ref<CanvasGroup> driving = Row(*control, "Driving", -100.f);
  TapButton("AutoThrottle", driving->GetGameObject(), {0.5f, 0.5f}, {-360.f, 0.f}, {320.f, 100.f},
            *settings, "OnAutomaticThrottleClicked");
  TapButton("AutoGear", driving->GetGameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {320.f, 100.f},
            *settings, "OnAutomaticGearChanged");
  TapButton("Invert", driving->GetGameObject(), {0.5f, 0.5f}, {360.f, 0.f}, {320.f, 100.f},
            *settings, "InvertControlsOnClick");
  tabs.pauseControlSlots = {steering, cards, driving};

  // Advanced: the mirrors, the crash's blood and the floating dashboard.
  GameObject* advanced = PausePage("AdvancedSlots", root, tabs);
  Ref<CanvasGroup> looks = Row(*advanced, "Looks", 60.f);
  GameObject& row = looks->GetGameObject();
  SwitchButton("Mirrors", row, {-360.f, 0.f}, *settings, "OnMirrorsEnabledClicked",
               settings->mirrorToggle);
  SwitchButton("Blood", row, {0.f, 0.f}, *settings, "OnShowBloodClicked", settings->bloodToggle);
  SwitchButton("FloatingDashboard", row, {360.f, 0.f}, *settings, "OnFloatingDashboardChaned",
               settings->dashboardToggle);
  tabs.pauseAdvanceSlots = {looks};
  control->SetActive(false);
  advanced->SetActive(false);

  root.SetActive(false);
  screen.pausePanel = &root;
  return settings;
}

// The first run's control choice: the three controller cards and go, over a paused run.
void BuildControlSelection(GameObject& canvas, GameObject& controllers, PauseManager& settings) {
  Image* panel = Panel("ControlSelectPanel", canvas, {0.5f, 0.5f}, {}, {1300.f, 620.f},
                       Color{0.f, 0.f, 0.f, 0.85f});
  GameObject& root = panel->GetGameObject();
  Anchored(
      AddText("ControlSelectTitle", root, {0.f, -70.f}, {900.f, 90.f}, "CHOOSE YOUR CONTROLS", 56),
      {0.5f, 1.f});
  const char* cards[] = {"SelectTilt", "SelectButtons", "SelectWheel"};
  for (int mode = 0; mode < 3; ++mode) {
    TapButton(cards[mode], root, {0.5f, 0.5f}, {(mode - 1) * 400.f, 20.f}, {360.f, 200.f}, settings,
              "OnControllerModeChanged", std::to_string(mode));
  }
  auto* chooser = controllers.AddComponent<VexMainSelectControl>();
  chooser->goButton =
      TapButton("Go", root, {0.5f, 0.f}, {0.f, 100.f}, {320.f, 120.f}, *chooser, "OnGoClick");
  settings.selectControllerGoButton = &chooser->goButton->GetGameObject();
  root.SetActive(false);  // the opening animation is made when the panel is first shown
  auto* opening = root.AddComponent<TweenAnimation>();
  opening->animates = TweenAnimation::Animates::Scale;
  opening->useStartValue = true;
  opening->startValue = {0.8f, 0.8f, 0.8f, 0.f};
  opening->endValue = {1.f, 1.f, 1.f, 0.f};
  opening->id = "ControlSelectOpen";
  opening->realtime = true;
  auto* close = root.AddComponent<PanelsCloseAnim>();
  close->tween = opening;
  close->tweenId = opening->id;
  chooser->closePanelAnim = close;
  chooser->selectControlPanel = &root;
}

UIKMButton* UnitLabel(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset,
                      bool speedUnits) {
  Text* text = Anchored(AddText(name, parent, offset, {120.f, 50.f}, "", 30), anchor);
  auto* label = text->GetGameObject().AddComponent<UIKMButton>();
  label->unitText = text;
  label->variant = speedUnits;
  label->Refresh();
  return label;
}

// The cockpit rev dial beside the speedometer, driven by the revs channel, and the unit labels
// of the speed and distance readouts.
void BuildDials(GameObject& cockpit, GameObject& speedometer, GameObject& distancePanel) {
  Image* face = Panel("RevDial", cockpit, {0.5f, 0.5f}, {230.f, 0.f}, {90.f, 90.f});
  Image* hand =
      Panel("RevDialNeedle", face->GetGameObject(), {0.5f, 0.5f}, {}, {5.f, 40.f}, kAccent);
  PlaceOnEdge(hand->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.f}, {});  // turns about its foot
  auto* dial = face->GetGameObject().AddComponent<VEX_AnalogGauge>();
  dial->needle = &hand->GetGameObject().GetTransform();
  dial->maxValue = 8000.f;
  auto* receiver = face->GetGameObject().AddComponent<OutputN>();
  receiver->channel = HudChannel::ZERO;
  receiver->componentName = "VEX_AnalogGauge";
  receiver->PropertyName = "Value";
  UnitLabel("SpeedUnit", speedometer, {0.5f, 0.5f}, {40.f, -45.f}, true);
  UnitLabel("DistanceUnit", distancePanel, {1.f, 0.5f}, {-50.f, 0.f}, false);
}

// The camera view notice: shown at each view change, it hides itself a moment later.
void BuildViewIndicator(GameObject& canvas, UIHandler& screen) {
  Image* hint = Panel("ViewHint", canvas, {0.5f, 0.f}, {0.f, 560.f}, {360.f, 80.f});
  AddText("ViewHintLabel", hint->GetGameObject(), {}, {340.f, 70.f}, "VIEW", 36);
  hint->GetGameObject().SetActive(false);
  Image* notice = Panel("ViewChanged", canvas, {0.5f, 0.f}, {0.f, 560.f}, {360.f, 80.f});
  AddText("ViewChangedLabel", notice->GetGameObject(), {}, {340.f, 70.f}, "CAMERA", 36);
  notice->GetGameObject().AddComponent<AutoHide>();
  notice->GetGameObject().SetActive(false);
  screen.viewIndicatorA = &hint->GetGameObject();
  screen.viewIndicatorB = &notice->GetGameObject();
}

// The scene's sound effects player, with a source for each sound the run plays, and the menu
// sound access of the result screens.
void BuildSoundPlayer() {
  if (SoundEffectsPlayer::Find()) return;
  GameObject* sound = GameObject::Create("Sound");
  auto* player = sound->AddComponent<SoundEffectsPlayer>();
  SoundBank::Equip(*player);
  sound->AddComponent<SoundManager>()->soundController = player;
}

VEXCameraController* BuildCameraRig() {
  GameObject* camera = GameObject::Find("Main Camera");
  if (!camera) return nullptr;
  auto* controller = camera->AddComponent<VEXCameraController>();
  GameObject* wind = GameObject::Create("WindFollower");
  controller->follower = &wind->GetTransform();
  controller->windEffect = wind->AddComponent<ParticleSystem>();
  return controller;
}

}  // namespace

void RaiseHudScreens() {
  GameObject* canvas = GameObject::Find("DrivingHudCanvas");
  if (!canvas) return;
  for (const char* name : {"PausePanel", "ControlSelectPanel", "CarOffer", "InputBlocker"}) {
    if (Transform* screen = canvas->GetTransform().Find(name)) screen->SetAsLastSibling();
  }
}

void BuildDrivingHud() {
  HudChannels::GetOrCreate();
  if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvasObject = GameObject::Create("DrivingHudCanvas");
  // The HUD hangs on the screen's edges and corners: a wide phone spreads it out, and no
  // screen squeezes it below the reference, where its parts would run into each other.
  MakeCanvas(*canvasObject, {.fit = Fit::Expand, .sortingOrder = 10});
  GameObject& canvas = *canvasObject;

  BuildSoundPlayer();
  GameObject* controllers = GameObject::Create("DrivingControllers");
  auto* buttons = controllers->AddComponent<ButtonUIClick>();
  auto* screen = controllers->AddComponent<UIHandler>();
  auto* layouts = controllers->AddComponent<ControlLayouts>();
  buttons->uiHandler = screen;
  screen->controlLayouts = layouts;
  if (SoundEffectsPlayer* sounds = SoundEffectsPlayer::Find()) {
    screen->soundSource = &sounds->GetGameObject();
    buttons->soundControllerTransform = &sounds->GetGameObject().GetTransform();
  }

  // Counters along the top edge.
  Image* distancePanel = Panel("DistancePanel", canvas, {0.f, 1.f}, {190.f, -60.f}, {340.f, 90.f});
  Image* scorePanel = Panel("ScorePanel", canvas, {0.f, 1.f}, {190.f, -160.f}, {340.f, 90.f});
  Image* timePanel = Panel("TimePanel", canvas, {0.5f, 1.f}, {0.f, -60.f}, {300.f, 90.f});
  screen->distanceImage = &distancePanel->GetGameObject();
  screen->scoreImage = &scorePanel->GetGameObject();
  screen->timeImage = &timePanel->GetGameObject();
  auto* hub = controllers->AddComponent<InputManager>();
  hub->distanceText =
      AddText("Distance", distancePanel->GetGameObject(), {}, {320.f, 80.f}, "", 44);
  hub->scoreText = AddText("Score", scorePanel->GetGameObject(), {}, {320.f, 80.f}, "", 44);
  hub->timerText = AddText("Timer", timePanel->GetGameObject(), {}, {280.f, 80.f}, "", 48);
  screen->timeText = hub->timerText;
  hub->RemaingTime =
      Anchored(AddText("RemainingTime", canvas, {0.f, -150.f}, {300.f, 70.f}, "", 40), {0.5f, 1.f});
  screen->timePFText = hub->RemaingTime;
  Image* attack = Panel("TimeAttackPanel", canvas, {0.5f, 1.f}, {0.f, -240.f}, {300.f, 80.f});
  hub->timeTrialAndTimeAttack = &attack->GetGameObject();
  hub->timeTrialAndTimeAttackText =
      AddText("TimeAttack", attack->GetGameObject(), {}, {280.f, 70.f}, "", 40);
  attack->GetGameObject().SetActive(false);

  // Speedometer and rev bar at the bottom centre.
  // The figure with its unit in the middle, the gear below, the needle on its own small dial
  // to the left, and the fill along the top.
  Image* dial = Panel("Speedometer", canvas, {0.5f, 0.f}, {0.f, 150.f}, {480.f, 260.f});
  GameObject& speedo = dial->GetGameObject();
  auto* speedometer = speedo.AddComponent<SpeedDisplay>();
  speedometer->speedText = AddText("Speed", speedo, {40.f, 25.f}, {300.f, 100.f}, "", 96);
  speedometer->gearText =
      Anchored(AddText("Gear", speedo, {40.f, 40.f}, {120.f, 60.f}, "", 44), {0.5f, 0.f});
  Image* needleDial = Panel("NeedleDial", speedo, {0.f, 0.5f}, {80.f, 0.f}, {120.f, 120.f});
  Image* needle =
      Panel("Needle", needleDial->GetGameObject(), {0.5f, 0.5f}, {}, {6.f, 50.f}, kAccent);
  PlaceOnEdge(needle->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.f}, {});  // turns about its foot
  speedometer->needle = &needle->GetGameObject().GetTransform();
  Image* speedFill =
      Anchored(AddFill("SpeedFill", speedo, {0.f, -10.f}, {460.f, 14.f}, kAccent, 1), {0.5f, 1.f});
  speedometer->fillImage = speedFill;
  hub->speedoMeter = speedometer;
  // The dashboard of the driver's seat: its speed figure is the 3D one the dashboard text
  // mirrors from the speedometer, with the gear and the rev dial beside it.
  GameObject* cockpit =
      &Panel("Cockpit", canvas, {0.5f, 0.f}, {0.f, 60.f}, {700.f, 100.f})->GetGameObject();
  hub->insideGearText = AddText("InsideGear", *cockpit, {-220.f, 0.f}, {120.f, 60.f}, "", 44);
  UnitLabel("InsideSpeedUnit", *cockpit, {0.5f, 0.5f}, {0.f, 0.f}, true);
  Image* revBar =
      Anchored(AddFill("RevBar", canvas, {0.f, 300.f}, {520.f, 24.f}, kAccent, 1), {0.5f, 0.f});
  auto* revs = revBar->GetGameObject().AddComponent<VEX_RmpControl>();
  revs->fillImages.emplace_back(revBar);
  revs->maxValue = 8000.f;
  hub->insideRpmMeter = revs;
  screen->revGauge = revs;

  // Pop-ups on the right edge.
  BuildDials(*cockpit, dial->GetGameObject(), distancePanel->GetGameObject());
  auto* readouts = controllers->AddComponent<CockpitReadouts>();
  readouts->outsideParts.emplace_back(&dial->GetGameObject());
  readouts->outsideParts.emplace_back(&revBar->GetGameObject());
  readouts->insideParts.emplace_back(cockpit);
  BuildViewIndicator(canvas, *screen);
  hub->reversePopUP = PopUp("OppositeLanePopUp", canvas, 220.f);
  hub->speedPopUp = PopUp("HighSpeedPopUp", canvas, 110.f);

  // Combo meter and three callout slots below the timer.
  GameObject* comboHolder =
      Anchored(AddHolder("Combo", canvas, {-170.f, -185.f}, {332.f, 90.f}), {1.f, 1.f});
  auto* combo = comboHolder->AddComponent<UIOverButton>();
  Image* comboSlide =
      Panel("ComboPanel", *comboHolder, {0.5f, 0.5f}, {UIOverButton::kHiddenX, 0.f}, {332.f, 90.f});
  combo->combo = RectTransform::Of(comboSlide->GetGameObject());
  combo->comboText = Anchored(
      AddText("ComboCount", comboSlide->GetGameObject(), {}, {120.f, 80.f}, "", 52), {0.3f, 0.5f});
  combo->comboFillImage = Anchored(
      AddFill("ComboFill", comboSlide->GetGameObject(), {0.f, 8.f}, {320.f, 12.f}, kAccent, 1),
      {0.5f, 0.f});
  comboHolder->SetActive(false);
  screen->combo = combo;
  auto* callouts = controllers->AddComponent<CalloutQueue>();
  for (int i = 0; i < 3; ++i) {
    Text* label = AddText("Callout" + std::to_string(i), canvas,
                          {0.f, 40.f - 70.f * static_cast<float>(i)}, {700.f, 70.f}, "", 48);
    label->GetGameObject().SetActive(false);
    callouts->slots.emplace_back(&label->GetGameObject());
    callouts->texts.emplace_back(label);
  }
  screen->callouts = callouts;

  // Crash overlays over everything else.
  screen->glassBrakeImage =
      Panel("GlassCrack", canvas, {0.5f, 0.5f}, {}, {1920.f, 1080.f}, Color{1.f, 1.f, 1.f, 0.f});
  screen->bloodScreenImage =
      Panel("BloodScreen", canvas, {0.5f, 0.5f}, {}, {1920.f, 1080.f}, Color{0.6f, 0.f, 0.f, 0.f});
  screen->glassBrakeImage->GetGameObject().SetActive(false);
  screen->bloodScreenImage->GetGameObject().SetActive(false);

  std::vector<Ref<InvertControls>> inverters;
  BuildLayouts(canvas, *buttons, *layouts, inverters);

  // The nitro button above the pedals, with its gauge and stock.
  Image* nitroImage = Panel("NitroButton", canvas, {1.f, 0.f}, {-300.f, 470.f}, {170.f, 170.f});
  Button* nitroButton = MakeButton(nitroImage->GetGameObject(), {});
  auto* nitro = nitroImage->GetGameObject().AddComponent<NitroFill>();
  auto* stock = nitroImage->GetGameObject().AddComponent<NitroManager>();
  nitroButton->OnClick().Bind(*nitro, "OnNitroButtonClick");
  nitro->forwarder = buttons;
  nitro->nitroManager = stock;
  nitro->nitroButton = nitroButton;
  nitro->fillImage = Anchored(
      AddFill("NitroGauge", nitroImage->GetGameObject(), {0.f, 10.f}, {150.f, 16.f}, kAccent, 1),
      {0.5f, 0.f});
  nitro->nitroOnIcon =
      &Anchored(AddText("NitroOn", nitroImage->GetGameObject(), {}, {150.f, 60.f}, "N2O", 36),
                {0.5f, 0.6f})
           ->GetGameObject();
  nitro->nitroOffIcon =
      &Anchored(AddText("NitroOff", nitroImage->GetGameObject(), {}, {150.f, 60.f}, "--", 36),
                {0.5f, 0.6f})
           ->GetGameObject();
  stock->nitroCountText = Anchored(
      AddText("NitroCount", nitroImage->GetGameObject(), {-20.f, -20.f}, {60.f, 50.f}, "", 32),
      {1.f, 1.f});
  stock->nitroImage = nitro->nitroOnIcon;
  stock->adImage =
      &Anchored(AddText("NitroAd", nitroImage->GetGameObject(), {}, {150.f, 60.f}, "AD", 32),
                {0.5f, 0.6f})
           ->GetGameObject();
  hub->nitroFill = nitro;
  PointerUpHandlerButton* horn =
      HoldButton("Horn", canvas, {1.f, 0.f}, {-520.f, 470.f}, {150.f, 150.f}, Kind::Horn, *buttons);
  nitro->HornButton = &horn->GetGameObject();
  // Where the nitro button sits with the normal and the mirrored controls.
  GameObject* rightNitro =
      Anchored(AddHolder("RightNitroPosition", canvas, {-300.f, 470.f}, {}), {1.f, 0.f});
  GameObject* leftNitro =
      Anchored(AddHolder("LeftNitroPosition", canvas, {300.f, 470.f}, {}), {0.f, 0.f});
  for (const Ref<InvertControls>& inverter : inverters) {
    inverter->nitroButton = &nitroImage->GetGameObject();
    inverter->leftNitroPosition = leftNitro;
    inverter->rightNitroPosition = rightNitro;
  }
  const auto mode = static_cast<std::size_t>(DrivingSettings::ControlValue() / 2);
  if (mode < inverters.size()) inverters[mode]->Apply();

  // Pause, camera and light buttons along the top right. A pause mutes the race until it goes
  // on (the mute needs the race still running, so it comes first).
  TapButton("Pause", canvas, {1.f, 1.f}, {-80.f, -70.f}, {120.f, 110.f}, *screen, "SoundOffPasue")
      ->OnClick()
      .Bind(*buttons, "GamePause");
  TapButton("Camera", canvas, {1.f, 1.f}, {-220.f, -70.f}, {120.f, 110.f}, *buttons,
            "ChangeCamera");
  auto* animations = controllers->AddComponent<GameUIAnimationManager>();
  Button* lights = TapButton("Lights", canvas, {1.f, 1.f}, {-360.f, -70.f}, {120.f, 110.f},
                             *animations, "OnLightButtonClicked");
  lights->OnClick().Bind(*screen, "PlayButtonSound");
  animations->forwarder = buttons;
  animations->soundPlayer = SoundEffectsPlayer::Find();
  animations->lightButtonImage = lights->GetGameObject().GetComponent<Image>();
  animations->lightsOffColor = kPanel;  // off, the button looks as it does before the first tap
  animations->nitroButton = &nitroImage->GetGameObject();
  Image* hint = Panel("NitroHint", canvas, {0.5f, 0.5f},
                      {GameUIAnimationManager::kHintAwayX, 120.f}, {520.f, 110.f});
  AddText("NitroHintLabel", hint->GetGameObject(), {}, {500.f, 100.f}, "TAP N2O TO BOOST", 40);
  animations->nitroToster = RectTransform::Of(hint->GetGameObject());
  PauseManager* settings = BuildPausePanel(canvas, *buttons, *screen, *animations, inverters);
  animations->pausePanel = RectTransform::Of(*screen->pausePanel);
  Image* blocker =
      Panel("InputBlocker", canvas, {0.5f, 0.5f}, {}, {1920.f, 1080.f}, Color{0.f, 0.f, 0.f, 0.f});
  blocker->GetGameObject().SetActive(false);
  animations->emptyPanel = &blocker->GetGameObject();
  BuildControlSelection(canvas, *controllers, *settings);
  nitro->pausePanel = screen->pausePanel;

  // Rewards of watched ads: the nitro button's charge, and the revive of the game-end screen.
  auto* rewards = controllers->AddComponent<RewardedAdsManager>();
  rewards->uIGameOverContinue = FindObjectOfType<GameEnd>();
  auto* targets = controllers->AddComponent<RaceRewardTargets>();
  targets->nitroFill = nitro;
  targets->buttons = buttons;
  auto* nitroReward = nitroImage->GetGameObject().AddComponent<RewardTag>();
  nitroReward->rewardType = RewardType::Nitro;
  nitro->setAdRewardType = nitroReward;

  // The end-of-run car offer, asked for when the level-complete panel comes in.
  animations->carAvailableManager = Ref<Component>(BuildCarOfferPopup(canvas, *buttons));

  readouts->camera = BuildCameraRig();
}

}  // namespace vex
