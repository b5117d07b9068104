/*
 * Plays the free-drive scene through its dashboard: the tests touch controls where they are drawn,
 * then compare the car, the settings and the texts on screen. Controls are found by their path
 * below the vehicle canvas, and a touch is sent through the input feed, so a hidden, disabled or
 * covered control fails the test. The scene's own course drives the car from the start, and the
 * scene manager says which car the dashboard serves. Because the panels follow the car frame by
 * frame, a change made directly on the car needs a step before it can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "app/scenes/vehicle_free_drive_zones.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/input/input.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_raycast.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/customization/paint_manager.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_trailer_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/ui/dashboard_ui.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

constexpr const char* kPanel = "Vehicle Canvas/Vehicle Dashboard/Dashboard Panel";
constexpr const char* kOptions = "Vehicle Canvas/Vehicle Dashboard/Options Panel";
constexpr const char* kCustomization = "Vehicle Canvas/Vehicle Dashboard/Customization Panel";
// One id from touch down to touch up, so that the input takes the moves and the release as the
// same finger's.
constexpr int kFinger = 3;

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  // Starts at the object itself, so an object counts as within itself. A null object gives false.
  for (; object; object = object->GetParent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// The package's dashboard and controls in the free-drive scene, touched where they are drawn.
class VehicleDashboard : public testing::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    LoadScene(scene_index::kVehicleFreeDrive);
    Step(2);
  }

  static std::string In(const char* parent, const std::string& child) {
    return std::string(parent) + "/" + child;
  }
  // Looked up anew at each call, so it follows a change of the player's vehicle. It must not be
  // called while there is none; tests that clear the vehicle keep their own reference first.
  static TORV_CarController& Car() { return *TORV_SceneManager::Instance().currentVehicle.Get(); }

  // A finger down and up on the control at `path` (a button, a dropdown or an option), which
  // must be shown, take touches and be the topmost thing drawn there.
  ::testing::AssertionResult Touch(const std::string& path) {
    GameObject* object = At(path);
    if (!object || !object->IsActiveInHierarchy()) {
      return ::testing::AssertionFailure() << path << " is not shown";
    }
    // An object with no `Selectable` of its own is let through: for it, being shown and topmost is
    // enough.
    const auto* control = object->GetComponent<Selectable>();
    if (control && !control->IsInteractable()) {
      return ::testing::AssertionFailure() << path << " is not interactable";
    }
    const Vector2 at = RectTransform::Of(*object)->ScreenPosition();
    const Graphic* top = UiRaycast::TopmostAt(at);
    // The topmost graphic is often a child of the control, such as its label or picture, so
    // anything inside the control counts as the control itself.
    if (!top || !IsWithin(&top->GetGameObject(), *object)) {
      return ::testing::AssertionFailure()
             << path << " is covered by " << (top ? PathOf(top->GetGameObject()) : "nothing");
    }
    // Down and up fall in different frames, so the UI sees a press and then a release. The two
    // frames after it let the result reach the panels.
    InputFeed::TouchDown(kFinger, at);
    Step();
    InputFeed::TouchUp(kFinger, at);
    Step(2);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Choose(const std::string& dropdown, const std::string& option) {
    const std::string path = In(kOptions, dropdown + " Dropdown");
    // The list must be open before an option can be touched, since `Touch` refuses what is not
    // shown. A failure to open is passed on as it is, so the message names the dropdown and not
    // the option.
    if (auto opened = Touch(path); !opened) return opened;
    return Touch(path + "/Options/" + option);
  }
  // Drags the D/N/R/P lever's handle to a position (0 D .. 3 P).
  void MoveLever(int position) {
    GameObject* lever = At(In(kPanel, "DNRP Selector"));
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(lever && lever->IsActiveInHierarchy());
    const RectTransform& rect = *RectTransform::Of(*lever);
    const Vector2 from = RectTransform::Of(*lever->FindChild("Handle"))->ScreenPosition();
    // The rectangle's width is in the lever's own units; the scale turns it into the units of the
    // touch positions.
    const float width = rect.GetRect().width * rect.GetTransform().GetLossyScale().x;
    // The four positions are spread evenly from end to end around the lever's middle. With the
    // middle at x 500 and a width of 300, position 0 is at 350, position 2 at 550 and position 3
    // at 650.
    const Vector2 to{rect.ScreenPosition().x + width * (static_cast<float>(position) / 3.f - 0.5f),
                     from.y};
    InputFeed::TouchDown(kFinger, from);
    Step();
    InputFeed::TouchMove(kFinger, to);
    Step();
    InputFeed::TouchUp(kFinger, to);
    // Gives the gearbox and the gear text time to follow the lever before the caller reads them.
    Step(30);
  }
  static Color LampColor(const std::string& lamp) {
    // Neither the lamp nor its image is checked for null, so the name must be that of a lamp on
    // the panel.
    return At(In(kPanel, lamp + " Lamp"))->GetComponent<Image>()->GetColor();
  }
  static float Fill(const std::string& gauge) {
    return At(In(kPanel, gauge + " Gauge/Fill"))->GetComponent<Image>()->FillAmount();
  }
};

TEST_F(VehicleDashboard, TheReadoutsFollowTheCarAsItDrives) {
  // No input is given here: the scene's course does the driving.
  StepSeconds(5.f);
  TORV_CarController& car = Car();
  ASSERT_GT(car.speed, 10.f);
  // The readouts round to the nearest whole number and do not cut off: a speed of 42.6 reads "43".
  EXPECT_EQ(TextAt(In(kPanel, "Speed Text")), std::to_string(std::lround(car.speed)));
  EXPECT_EQ(TextAt(In(kPanel, "RPM Text")), std::to_string(std::lround(car.engineRPM)));
  // Gears are counted from 0 in the car and from 1 on the dial, so gear 0 reads "1".
  EXPECT_EQ(TextAt(In(kPanel, "Gear Text")), std::to_string(car.currentGear + 1));
  // The needle turns from its rest angle by the revs, the rest read once from the dial.
  const TORV_DashboardUI& dashboard = *TORV_DashboardUI::Instance();
  EXPECT_NEAR(dashboard.speedometer.restAngle, 85.f, 0.01f);
  const float angle = At(In(kPanel, "Needle"))->GetTransform().GetLocalEulerAngles().z;
  // At 3000 revs the needle stands at 85 - 73.5 = 11.5 degrees. At 6000 it is at -62, which may be
  // read back as 298; `remainder` drops whole turns, so both count as the same angle.
  EXPECT_NEAR(std::remainder(angle - (85.f - 0.0245f * car.engineRPM), 360.f), 0.f, 0.05f);

  TORV_OtherAddons& addons = *car.OtherAddons();
  TORV_Nos& nitro = *addons.GetNos();
  // A quarter of the timer must fill a quarter of the gauge. The tolerance of 0.01 leaves room for
  // what the one frame run below may change in the nitro or the fuel.
  nitro.nosTimer = nitro.durationTime / 4.f;
  TORV_FuelTank& tank = *addons.GetFuelTank();
  tank.fuelTankFillAmount = tank.fuelTankCapacity / 2.f;
  Step();
  EXPECT_NEAR(Fill("NITRO"), 0.25f, 0.01f);
  EXPECT_NEAR(Fill("FUEL"), 0.5f, 0.01f);

  // A bare car without nitro or tank empties the gauges; without any car the dashboard goes.
  TORV_CarController* bare = TORV_PackageAPI::SpawnVehicle(
      TORV_DemoCarPrefab::kCoreName, {6.f, 0.6f, 0.f}, Quaternion::Identity(), true, true, true);
  ASSERT_NE(bare, nullptr);
  Step();
  // Compared exactly: the gauges must drop to zero and not keep the 0.25 and 0.5 of the car
  // before.
  EXPECT_EQ(Fill("NITRO"), 0.f);
  EXPECT_EQ(Fill("FUEL"), 0.f);
  TORV_PackageAPI::ClearPlayerVehicle();
  Step();
  EXPECT_FALSE(Shows(kPanel));
  // The scene's first car is still there after the bare one took its place, so it can be handed
  // back and the panel returns with it.
  TORV_PackageAPI::SetPlayerVehicle(&car);
  Step();
  EXPECT_TRUE(Shows(kPanel));
}

TEST_F(VehicleDashboard, TheGearboxChoiceBringsItsGearControls) {
  // The scene begins with a gearbox choice that needs neither the lever nor the shift buttons, so
  // each of them can be seen to appear through the choice made here.
  EXPECT_FALSE(Shows(In(kPanel, "DNRP Selector")));
  EXPECT_FALSE(Shows(In(kPanel, "+ Button")));
  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  ASSERT_TRUE(Shows(kOptions));
  ASSERT_TRUE(Choose("Gearbox", "Automatic DNRP"));
  EXPECT_EQ(Car().Gearbox()->transmissionType, TransmissionType::Automatic_DNRP);
  ASSERT_TRUE(Tap(In(kOptions, "Close Button")));
  EXPECT_TRUE(Shows(In(kPanel, "DNRP Selector")));

  // Reverse shows whenever the car goes backwards, neutral only going forwards.
  MoveLever(2);
  EXPECT_EQ(Car().Gearbox()->automaticGearSelector, GearSelector::R);
  EXPECT_EQ(TextAt(In(kPanel, "Gear Text")), "R");
  MoveLever(1);
  EXPECT_EQ(Car().Gearbox()->automaticGearSelector, GearSelector::N);
  EXPECT_EQ(TextAt(In(kPanel, "Gear Text")), "N");

  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  ASSERT_TRUE(Choose("Gearbox", "Manual"));
  ASSERT_TRUE(Tap(In(kOptions, "Close Button")));
  EXPECT_FALSE(Shows(In(kPanel, "DNRP Selector")));
  // The gear is read just before the tap and compared with one more, so the test does not depend
  // on which gear the car happens to be in.
  const int gear = Car().Gearbox()->currentGear;
  ASSERT_TRUE(Tap(In(kPanel, "+ Button")));
  // Leaves the shift a second to finish before the gear is compared.
  StepSeconds(1.f);
  EXPECT_EQ(Car().Gearbox()->currentGear, gear + 1);
}

TEST_F(VehicleDashboard, CommandButtonsWorkTheCarAndShowItsState) {
  TORV_Lights& lights = *Car().Lights();
  ASSERT_FALSE(lights.lowBeamHeadLightsOn);
  EXPECT_FALSE(Shows(In(kPanel, "Lights Button/On")));
  ASSERT_TRUE(Tap(In(kPanel, "Lights Button")));
  EXPECT_TRUE(lights.lowBeamHeadLightsOn);
  EXPECT_TRUE(Shows(In(kPanel, "Lights Button/On")));
  // A lit lamp is opaque white and an unlit one a faint black, as the right-hand indicator shows
  // below while the left one is on.
  EXPECT_EQ(LampColor("LIGHTS"), Color(1.f, 1.f, 1.f, 1.f));
  ASSERT_TRUE(Tap(In(kPanel, "Left Button")));
  EXPECT_EQ(LampColor("<"), Color(1.f, 1.f, 1.f, 1.f));
  EXPECT_EQ(LampColor(">"), Color(0.f, 0.f, 0.f, 0.2f));

  // The aids' buttons show each aid's switch, not whether it is stepping in.
  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  // The switch's present state is read and not assumed, so the test holds whether the car starts
  // with the aid on or off.
  const bool abs = Car().Stability()->ABS;
  EXPECT_EQ(Shows(In(kOptions, "ABS Button/On")), abs);
  ASSERT_TRUE(Tap(In(kOptions, "ABS Button")));
  EXPECT_EQ(Car().Stability()->ABS, !abs);
  EXPECT_EQ(Shows(In(kOptions, "ABS Button/On")), !abs);

  TORV_Recorder& recorder = *Car().OtherAddons()->GetRecorder();
  TORV_PackageAPI::ToggleRecording(&Car());
  // A second of driving gives the recorder something to play back.
  StepSeconds(1.f);
  EXPECT_TRUE(Shows(In(kPanel, "REC")));
  EXPECT_FALSE(Shows(In(kPanel, "REPLAY")));
  // The recording is stopped before playback is started, and the panel must change from one sign
  // to the other without showing both.
  TORV_PackageAPI::ToggleRecording(&Car());
  TORV_PackageAPI::TogglePlayback(&Car());
  Step();
  ASSERT_EQ(recorder.mode, RecorderMode::Play);
  EXPECT_FALSE(Shows(In(kPanel, "REC")));
  EXPECT_TRUE(Shows(In(kPanel, "REPLAY")));
}

TEST_F(VehicleDashboard, AHitchedTrailerStaysOnUntilItsButtonIsTapped) {
  // The prefab is instantiated by name below, so it has to be registered first.
  TORV_DemoTrailerPrefab::Register();
  TORV_CarController& car = Car();
  At("Free Drive Course")->SetActive(false);  // the car stands
  StepSeconds(1.f);
  Transform& body = car.GetTransform();
  // Placed behind the car, slightly raised and turned the same way, so that only a short shift is
  // left to bring the two hitches together.
  GameObject* towed = Instantiate(TORV_DemoTrailerPrefab::kName,
                                  body.GetPosition() - body.Forward() * 4.5f + Vector3::Up() * 0.1f,
                                  body.GetRotation());
  // Backed onto the car's hitch, it hitches itself.
  TORV_TrailerAttacher& hitch = *car.OtherAddons()->GetTrailerAttacher();
  // The way from the trailer's hitch to the car's. Moving the whole trailer by it, without turning
  // it, puts one hitch exactly on the other: if the car's is at z -2.4 and the trailer's at -2.1,
  // the trailer moves by -0.3.
  const Vector3 gap =
      hitch.GetTransform().GetPosition() -
      towed->GetComponentInChildren<TORV_TrailerAttacher>()->GetTransform().GetPosition();
  towed->GetTransform().SetPosition(towed->GetTransform().GetPosition() + gap);
  Step(3);
  ASSERT_TRUE(hitch.attachedTrailer);

  // Showing the dashboard again and changing the player vehicle only show the hitch.
  GameObject* dashboard = At("Vehicle Canvas/Vehicle Dashboard");
  // Switching the dashboard off and on makes its button take up the hitch's state again. Doing so
  // must not count as a tap, which would let the trailer go.
  dashboard->SetActive(false);
  dashboard->SetActive(true);
  TORV_PackageAPI::ClearPlayerVehicle();
  TORV_PackageAPI::SetPlayerVehicle(&car, true);
  StepSeconds(0.5f);
  // Checked on the trailer itself as well as on the button, since the button could look right
  // while the trailer had come loose.
  EXPECT_EQ(towed->GetComponent<TORV_Trailer>()->carController.Get(), &car);
  EXPECT_TRUE(Shows(In(kPanel, "Trailer Button/On")));

  ASSERT_TRUE(Tap(In(kPanel, "Trailer Button")));
  EXPECT_EQ(towed->GetComponent<TORV_Trailer>()->carController.Get(), nullptr);
  EXPECT_FALSE(Shows(In(kPanel, "Trailer Button/On")));
}

TEST_F(VehicleDashboard, TheOptionsDropdownsWriteTheirSettings) {
  TORV_Settings& settings = *TORV_Settings::Instance();
  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  EXPECT_EQ(TextAt(In(kOptions, "Touch controls Dropdown/Caption")), "Buttons");
  ASSERT_TRUE(Choose("Touch controls", "Joystick"));
  EXPECT_EQ(settings.mobileController, MobileControllerType::Joystick);
  // The test picks the entry at index 1, so there must be at least two. The option's text comes
  // from the settings and not from a fixed name.
  ASSERT_GT(settings.behaviorTypes.size(), 1u);
  ASSERT_TRUE(Choose("Behaviour", settings.behaviorTypes[1].behaviorName));
  EXPECT_EQ(settings.behaviorSelectedIndex, 1);
  ASSERT_TRUE(Choose("Sound", "Paused"));
  EXPECT_TRUE(AudioListener::Paused());
  ASSERT_TRUE(Choose("Sound", "Playing"));
  EXPECT_FALSE(AudioListener::Paused());
  // With a single level, choosing the lowest would change nothing and prove nothing.
  ASSERT_GT(QualitySettings::LevelCount(), 1);
  const std::string lowest = QualitySettings::Names().front();
  ASSERT_TRUE(Choose("Quality", lowest));
  // The dropdown lists the levels by name in their order, so the first name must select level 0.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(QualitySettings::LastChangeAppliedExpensiveChanges());

  // Reopened, the options show what is set; with the touch controls on, the key rebinding
  // menu takes no taps.
  ASSERT_TRUE(Tap(In(kOptions, "Close Button")));
  // Set while the options are shut, so what they show next has to come from the settings and not
  // from an earlier choice in the open panel.
  settings.mobileControllerEnabled = true;
  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  EXPECT_EQ(TextAt(In(kOptions, "Touch controls Dropdown/Caption")), "Joystick");
  EXPECT_FALSE(Tappable("Vehicle Canvas/Controls Button"));
  ASSERT_TRUE(Tap(In(kOptions, "Close Button")));
  settings.mobileControllerEnabled = false;
  // The setting is changed directly and no tap follows, so a frame is run for the button to take
  // touches again.
  Step();
  EXPECT_TRUE(Tappable("Vehicle Canvas/Controls Button"));
}

TEST_F(VehicleDashboard, TheInformerShowsEachCommandForThreeSeconds) {
  // The informer stays silent unless this setting is on, so it is set before the first command.
  TORV_Settings::Instance()->useInputDebugger = true;
  const std::string message = "Vehicle Canvas/Vehicle Informer/Informer Panel/Message";
  EXPECT_FALSE(Shows(message));
  ASSERT_TRUE(Tap(In(kPanel, "Lights Button")));
  EXPECT_TRUE(Shows(message));
  const std::string first = TextAt(message);
  EXPECT_FALSE(first.empty());
  // Counted from the first tap, the second comes at about 2 s. At 4.5 s the first text's three
  // seconds are long over, but the second has been up for only 2.5, so the message still shows. At
  // 5.5 s the second has had 3.5 and is gone.
  StepSeconds(2.f);
  ASSERT_TRUE(Tap(In(kPanel, "Hazard Button")));
  EXPECT_NE(TextAt(message), first);
  StepSeconds(2.5f);
  EXPECT_TRUE(Shows(message)) << "the second text starts the time again";
  StepSeconds(1.f);
  EXPECT_FALSE(Shows(message));
  EXPECT_TRUE(Draws("Vehicle package 1.0"));
}

TEST_F(VehicleDashboard, TheCustomizationMenuWorksTheCarsCustomizer) {
  const Vector3 zone{0.f, 0.6f, free_drive::kCustomizationZoneZ};
  // The scene's car has no customizer: its zone opens nothing, and opened anyway, the menu's
  // tabs are all shut.
  TORV_PackageAPI::TransportVehicle(&Car(), zone, Quaternion::Identity());
  StepSeconds(0.3f);
  EXPECT_FALSE(Shows(kCustomization));
  At(kCustomization)->SetActive(true);
  Step();
  EXPECT_FALSE(Tappable(In(kCustomization, "Paint Tab")));
  EXPECT_FALSE(Tappable(In(kCustomization, "Neon Tab")));
  // Shut again by hand, so that the menu seen later can only have been opened by the zone.
  At(kCustomization)->SetActive(false);

  // Spawned 20 units short of the zone, so the menu stays shut at first and its opening can be put
  // down to the move into the zone.
  TORV_CarController* custom =
      TORV_PackageAPI::SpawnVehicle(TORV_DemoCarPrefab::kName, zone - Vector3{0.f, 0.f, 20.f},
                                    Quaternion::Identity(), true, true, true);
  ASSERT_NE(custom, nullptr);
  StepSeconds(0.5f);
  EXPECT_FALSE(Shows(kCustomization));
  TORV_PackageAPI::TransportVehicle(custom, zone, Quaternion::Identity());
  StepSeconds(0.3f);
  ASSERT_TRUE(Shows(kCustomization));
  TORV_Customizer& customizer = *TORV_Customizer::Of(custom);
  ASSERT_TRUE(Tappable(In(kCustomization, "Paint Tab")));
  ASSERT_TRUE(Tap(In(kCustomization, "Paint Tab")));
  ASSERT_TRUE(Tap(In(kCustomization, "Paint Panel/Red")));
  EXPECT_EQ(customizer.GetPaintManager()->currentColor, Color(1.f, 0.f, 0.f, 1.f));

  ASSERT_TRUE(Tap(In(kCustomization, "Spoilers Tab")));
  // The tabs share one place: opening the spoilers must close the paint panel.
  EXPECT_FALSE(Shows(In(kCustomization, "Paint Panel")));
  ASSERT_TRUE(Tap(In(kCustomization, "Spoilers Panel/Spoiler 2")));
  // The buttons are numbered from 1 and the manager's index from 0, so "Spoiler 2" is index 1.
  // After the reset the index is -1, which stands for no spoiler.
  EXPECT_EQ(customizer.GetSpoilerManager()->currentIndex, 1);
  ASSERT_TRUE(Tap(In(kCustomization, "Reset all")));
  EXPECT_EQ(customizer.GetSpoilerManager()->currentIndex, -1);

  // Closing the options closes the customization with them.
  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  ASSERT_TRUE(Tap(In(kOptions, "Close Button")));
  EXPECT_FALSE(Shows(kCustomization));
}

TEST_F(VehicleDashboard, ResetKeysPutsEveryReboundKeyBack) {
  const std::string row = "Vehicle Canvas/Rebind Menu/Throttle 0 Row";
  ASSERT_TRUE(Tap("Vehicle Canvas/Controls Button"));
  ASSERT_TRUE(Tap(row + "/Throttle 0 Rebind"));
  // The key goes down in one frame and up in the next, so the waiting row sees a full press before
  // its text is read.
  InputFeed::KeyDown(KeyCode::K);
  Step();
  InputFeed::KeyUp(KeyCode::K);
  Step();
  EXPECT_EQ(TextAt(row + "/Throttle 0 Binding/Throttle 0 Binding Text"), "K");
  ASSERT_TRUE(Tap("Vehicle Canvas/Controls Button"));
  ASSERT_TRUE(Tap(In(kPanel, "Options Button")));
  // The keys are reset from the options panel and not from the rebinding menu, so the row must
  // pick up a change made elsewhere.
  ASSERT_TRUE(Tap(In(kOptions, "Reset Bindings Button")));
  ASSERT_TRUE(Tap(In(kOptions, "Close Button")));
  ASSERT_TRUE(Tap("Vehicle Canvas/Controls Button"));
  // Read only after the controls button has been tapped once more. "W" is the throttle's key when
  // nothing has been rebound.
  EXPECT_EQ(TextAt(row + "/Throttle 0 Binding/Throttle 0 Binding Text"), "W");
}

}  // namespace
}  // namespace vex
