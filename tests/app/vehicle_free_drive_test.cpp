/*
 * Runs the free drive scene headless on a simulated clock and checks the vehicle package through
 * its public calls, its controls menu, its touch controls and its road zones. A shared fixture
 * opens a private preferences store, registers the game content and collects log lines; a test
 * then loads the scene and steps frames, because input, physics and interface changes show only
 * after a step. Derived fixtures add helpers for clicking menu rows, reading touch values and
 * placing cars. Settings, resources and the input asset are reached through static instances, so
 * changes made there reach beyond the object that made them. The last two tests need no scene and
 * check how content assets are looked up and cached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "app/scenes/vehicle_free_drive_zones.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_action_asset.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/render/material.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/mobile/mobile_inputs.hpp"
#include "game/vehicle_setup/mobile/ui_joystick.hpp"
#include "game/vehicle_setup/mobile/ui_mobile_button.hpp"
#include "game/vehicle_setup/mobile/ui_steering_wheel.hpp"
#include "game/vehicle_setup/rebind/rebind_save_load.hpp"
#include "game/vehicle_setup/rebind/ui_rebind_input.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/zones/drag_zone.hpp"
#include "game/vehicle_setup/zones/fuel_station.hpp"
#include "game/vehicle_setup/zones/prop.hpp"
#include "game/vehicle_setup/zones/tyre_deflation_zone.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Base fixture of the scene tests. The constructor only prepares the environment; the scene loads
// when a test calls Load, so a test can change the store or the texts beforehand.
class FreeDrive : public ::testing::Test {
 protected:
  FreeDrive() {
    // The store is opened in the temporary folder before content is registered or a scene loaded,
    // so saved bindings and settings come from this test alone.
    KeyValueStore::Instance().Open(dir_.Path() / "prefs.sqlite3");
    Application::SetHeadless(true);
    // Touch tests turn control positions into screen points, so the resolution is fixed rather
    // than taken from the machine.
    Screen::SetResolution(1920, 1080);
    RegisterGameContent();
    sink_ = Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  // The sink's lambda holds this fixture's pointer. The destructor body runs before the members
  // are destroyed, so the sink is gone before the vector it writes to.
  ~FreeDrive() override { Log::RemoveSink(sink_); }

  void Load() {
    // A failed ASSERT leaves only Load, not the calling test; the test then goes on and usually
    // stops at its own null check.
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleFreeDrive));
    runtime_.Step();
  }
  // Steps whole frames of 1/60 second and cuts off any fraction: 0.5 seconds is 30 frames, while
  // 0.06 seconds gives 3.6 and so runs 3.
  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) runtime_.Step();
  }
  // Reads the scene manager's current vehicle afresh on every call, so it follows changes of
  // player and is null once the player is cleared.
  static TORV_CarController* Player() { return TORV_SceneManager::Instance().currentVehicle.Get(); }
  // Finds the text anywhere in a collected line. Lines pile up from construction on, so a test
  // that cares about one call clears them just before it.
  bool Logged(std::string_view text) const {
    for (const std::string& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  testing::TempDir dir_;
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  int sink_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(FreeDrive, TheSceneSpawnsItsPlayerCarFromTheDemoVehiclesAndDrivesIt) {
  Load();
  TORV_CarController* car = Player();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetGameObject().GetName(), TORV_DemoVehicles::Instance()->vehicles.front());
  // One frame after loading, the engine may still be in its starting phase, so either state
  // passes.
  EXPECT_TRUE(car->engineRunning || car->engineStarting);
  // No key is pressed here: the scene itself drives its player car. Tests that need the car to
  // stay put must therefore take control away from it.
  Run(6.f);
  EXPECT_GT(car->speed, 20.f);
  EXPECT_GT(car->GetTransform().GetPosition().z, 10.f);
}

TEST_F(FreeDrive, ASpawnedVehicleThatIsNotThePlayerStaysOutOfControlWithItsEngineOff) {
  Load();
  TORV_CarController* player = Player();
  // All three flags are off, and the car stands 6 units to the side of the road's middle line,
  // clear of the player. The checks below cover what the flags decide: control, engine and who is
  // the player.
  TORV_CarController* parked =
      TORV_PackageAPI::SpawnVehicle(TORV_DemoVehicles::Instance()->vehicles.front(),
                                    {6.f, 0.6f, 0.f}, Quaternion::Identity(), false, false, false);
  ASSERT_NE(parked, nullptr);
  Run(0.5f);
  EXPECT_TRUE(parked->GetGameObject().IsActiveInHierarchy());
  EXPECT_FALSE(parked->canControl);
  EXPECT_FALSE(parked->Engine()->engineRunning);
  EXPECT_EQ(Player(), player);

  // Made the player without control: it stays the player, still out of control.
  TORV_PackageAPI::SetPlayerVehicle(parked, false);
  EXPECT_EQ(Player(), parked);
  EXPECT_FALSE(parked->canControl);
  TORV_PackageAPI::SetControllable(parked, true);
  TORV_PackageAPI::SetEngineRunning(parked, true);
  EXPECT_TRUE(parked->canControl);
  EXPECT_TRUE(parked->Engine()->engineRunning);
  TORV_PackageAPI::ClearPlayerVehicle();
  EXPECT_EQ(Player(), nullptr);

  // All three flags are on, yet an unknown name must return null rather than register or start
  // anything.
  EXPECT_EQ(TORV_PackageAPI::SpawnVehicle("no such template", {}, Quaternion::Identity(), true,
                                          true, true),
            nullptr);
}

TEST_F(FreeDrive, EachCallReachesItsTarget) {
  Load();
  TORV_CarController* car = Player();
  ASSERT_NE(car, nullptr);
  Run(3.f);
  // The car must really be moving first, or the check that a move keeps its motion would prove
  // nothing.
  ASSERT_GT(car->RigidBody()->GetVelocity().Magnitude(), 1.f);

  // Moved with its motion kept, then moved and stopped.
  TORV_PackageAPI::TransportVehicle(car, {3.f, 0.6f, 40.f}, Quaternion::Identity(), false);
  Rigidbody* body = car->RigidBody();
  EXPECT_GT(body->GetVelocity().Magnitude(), 1.f);
  // The stop flag is left at its default here, so the velocity must be exactly zero. No frame runs
  // between the call and the checks, so neither physics nor the engine can alter the result.
  TORV_PackageAPI::TransportPlayerVehicle({-3.f, 0.6f, 80.f}, Quaternion::Euler(0.f, 90.f, 0.f));
  EXPECT_EQ(body->GetVelocity().Magnitude(), 0.f);
  EXPECT_NEAR(car->GetTransform().GetPosition().z, 80.f, 1e-3f);

  TORV_PackageAPI::SetTransmissionType(car, TransmissionType::Manual);
  EXPECT_EQ(car->Gearbox()->transmissionType, TransmissionType::Manual);

  TORV_PackageAPI::RepairPlayerVehicle();
  // The call only raises a request flag. It is read before the next step, while the request is
  // still pending.
  EXPECT_TRUE(car->Damage()->repairNow);

  TORV_PackageAPI::SelectMobileController(MobileControllerType::Joystick);
  EXPECT_EQ(TORV_Settings::Instance()->mobileController, MobileControllerType::Joystick);
  EXPECT_TRUE(Logged("Joystick"));

  TORV_PackageAPI::SelectBehavior(1);
  EXPECT_EQ(TORV_Settings::Instance()->behaviorSelectedIndex, 1);
  TORV_PackageAPI::SelectBehavior(7);  // no such preset: refused
  EXPECT_EQ(TORV_Settings::Instance()->behaviorSelectedIndex, 1);

  TORV_PackageAPI::ClearSkidmarks();
  TORV_PackageAPI::ClearSkidmarks(99);  // no such ground: ignored
  // Runs 30 more frames so that trouble left behind by the clears, such as a broken skidmark
  // buffer, would show up while the car drives on.
  Run(0.5f);
}

TEST_F(FreeDrive, TheRecorderAndTheCameraFollowTheirCalls) {
  Load();
  TORV_CarController* car = Player();
  TORV_Recorder* recorder = car->OtherAddons()->GetRecorder();
  ASSERT_NE(recorder, nullptr);
  TORV_PackageAPI::ToggleRecording(car);
  EXPECT_EQ(recorder->mode, RecorderMode::Record);
  // Gives the recorder 60 frames to store, so playback and the clip passed to PlayClip below have
  // content.
  Run(1.f);
  TORV_PackageAPI::ToggleRecording(car);
  EXPECT_EQ(recorder->mode, RecorderMode::Neutral);
  TORV_PackageAPI::TogglePlayback(car);
  EXPECT_EQ(recorder->mode, RecorderMode::Play);
  TORV_PackageAPI::StopRecorder(car);
  EXPECT_EQ(recorder->mode, RecorderMode::Neutral);
  // The recorder was stopped just before, so the Play state afterwards can only come from this
  // call.
  TORV_PackageAPI::PlayClip(car, recorder->recorded);
  EXPECT_EQ(recorder->mode, RecorderMode::Play);

  TORV_Camera* camera = TORV_SceneManager::Instance().vehicleCamera.Get();
  ASSERT_NE(camera, nullptr);
  // Copied by value, since ChangeCamera alters the mode on the same camera object.
  const CameraMode before = camera->mode;
  TORV_PackageAPI::ChangeCamera();
  EXPECT_NE(camera->mode, before);
}

// The controls menu of the scene, as a player uses it.
class ControlsMenu : public FreeDrive {
 protected:
  // Invokes the button's handlers directly, without a pointer or a hit test, so layout and overlap
  // on screen play no part.
  static void Click(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<Button>()->OnClick().Invoke();
  }
  // Gives null when no row of that name is found, for instance before the menu was opened. Shown
  // uses the result unchecked, so the row must exist by then.
  static TORV_UI_RebindInput* Row(const std::string& name) {
    GameObject* object = GameObject::Find(name + " Row");
    return object ? object->GetComponent<TORV_UI_RebindInput>() : nullptr;
  }
  static std::string Shown(const std::string& row) { return Row(row)->BindingText()->GetText(); }
  // Holds the key for one frame and releases it in the next. The second step matters: without it,
  // two presses in a row would not be seen as separate ones.
  void Press(KeyCode key) {
    InputFeed::KeyDown(key);
    runtime_.Step();
    InputFeed::KeyUp(key);
    runtime_.Step();
  }
  static InputActionAsset& Actions() { return *TORV_InputActions::Instance()->inputActions; }
  // A rebind counts as pending as long as its overlay object exists.
  static bool Waiting() { return GameObject::Find("Rebind Overlay") != nullptr; }
};

TEST_F(ControlsMenu, ARebindSurvivesARestartAndResetBringsTheDefaultBack) {
  Load();
  Click("Controls Button");
  EXPECT_EQ(Shown("Throttle 0"), "W");
  Click("Throttle 0 Rebind");
  EXPECT_TRUE(Waiting());
  // The action is switched off while a new key is awaited, so the key pressed for the rebind does
  // not also drive the car. It must be on again once the rebind ends.
  EXPECT_FALSE(Actions().FindAction("Throttle")->IsEnabled());
  Press(KeyCode::K);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Shown("Throttle 0"), "K");
  EXPECT_TRUE(Actions().FindAction("Throttle")->IsEnabled());

  // Leaving the scene stores the bindings; a fresh start of the game reads them back.
  constexpr int kElsewhere = 99;
  // An empty scene under an index of its own is enough, since only leaving the drive scene matters
  // here.
  SceneManager::Register(kElsewhere, "Elsewhere", [](Scene&) {});
  ASSERT_TRUE(SceneManager::LoadSceneNow(kElsewhere));
  runtime_.Step();
  EXPECT_NE(KeyValueStore::Instance()
                .GetString(Texts::Get(PackageTexts::kRebindsKey))
                .find("<Keyboard>/k"),
            std::string::npos);
  // The overrides, the shared instance and the loaded asset are dropped in this order, while
  // Actions still reaches the old asset. Otherwise K could survive in memory, and the check below
  // would not prove that it came from the store.
  Actions().RemoveAllBindingOverrides();
  TORV_InputActions::instance.reset();
  Resources::UnloadUnusedAssets();
  Load();
  Click("Controls Button");
  EXPECT_EQ(Shown("Throttle 0"), "K");
  Click("Throttle 0 Reset");
  EXPECT_EQ(Shown("Throttle 0"), "W");
}

TEST_F(ControlsMenu, ACompositeIsReboundPartAfterPartAndACancelStopsTheChain) {
  Load();
  Click("Controls Button");
  EXPECT_EQ(Shown("Steer 0"), "A/D");
  Click("Steer 0 Rebind");
  // Steer has two parts. J answers the first and the overlay stays for the second, which L
  // answers, so A/D becomes J/L.
  Press(KeyCode::J);
  EXPECT_TRUE(Waiting()) << "the second part is asked for at once";
  Press(KeyCode::L);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Shown("Steer 0"), "J/L");

  Click("Steer 0 Rebind");
  Press(KeyCode::U);
  // Escape comes during the second part. U already replaced J, while L was not touched, which
  // gives U/L rather than J/L or A/D.
  Press(KeyCode::Escape);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Shown("Steer 0"), "U/L") << "the part done keeps its new key";
  EXPECT_TRUE(Actions().FindAction("Steer")->IsEnabled());

  Click("Steer 0 Reset");
  EXPECT_EQ(Shown("Steer 0"), "A/D");
}

TEST_F(ControlsMenu, ClosingTheMenuMidRebindLeavesTheActionWorking) {
  Load();
  Click("Controls Button");
  Click("Brake 0 Rebind");
  EXPECT_FALSE(Actions().FindAction("Brake")->IsEnabled());
  // The same button closes the menu again, with the rebind still waiting. Closing has to end the
  // wait and enable the action, or the brake would stay dead for the rest of the drive.
  Click("Controls Button");
  EXPECT_TRUE(Actions().FindAction("Brake")->IsEnabled());
  // K is pressed after the close to show that no leftover listener takes it: Brake must still read
  // S.
  Press(KeyCode::K);
  Click("Controls Button");
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Shown("Brake 0"), "S");
}

TEST_F(ControlsMenu, AGamepadControlShowsItsIconInPlaceOfTheText) {
  Load();
  Click("Controls Button");
  ASSERT_NE(Row("Nitro 0"), nullptr);
  // The text object is kept by pointer, because the same object is hidden for an icon and shown
  // again once N, a key, is bound.
  GameObject* text = &Row("Nitro 0")->BindingText()->GetGameObject();
  EXPECT_FALSE(text->IsActiveSelf()) << "the pad's south button has an icon";
  EXPECT_NE(
      GameObject::Find("Nitro 0 Binding")->FindChild(Texts::Get(PackageTexts::kBindingIconName)),
      nullptr);
  Click("Nitro 0 Rebind");
  Press(KeyCode::N);
  EXPECT_TRUE(text->IsActiveSelf());
  EXPECT_EQ(Shown("Nitro 0"), "N");
}

TEST_F(ControlsMenu, BadStoredBindingsAndBadIdsFallBackToTheDefaults) {
  // The key's name comes from the text table, so the texts must be registered and the broken value
  // stored before Load, as the scene reads the bindings while it starts.
  RegisterPackageTexts();
  const std::string& key = Texts::Get(PackageTexts::kRebindsKey);
  KeyValueStore::Instance().SetString(key, "{not json");
  Load();
  EXPECT_FALSE(KeyValueStore::Instance().HasKey(key)) << "dropped, so it fails only once";
  Click("Controls Button");
  EXPECT_EQ(Shown("Throttle 0"), "W");

  TORV_UI_RebindInput* row = Row("Throttle 0");
  // Emptied so that the later match can only come from this row's bad id.
  lines_.clear();
  row->SetBindingId("not-a-guid");
  row->BeginRebind();
  // With an id that matches no binding, no rebind operation is started, so nothing is left waiting
  // for a key.
  EXPECT_EQ(row->Operation(), nullptr);
  EXPECT_TRUE(Logged("not-a-guid"));
}

// The on-screen controls, touched as a player's fingers do.
class MobileControls : public FreeDrive {
 protected:
  // Changes the shared settings, then steps once so that the on-screen controls take up the new
  // mode before they are looked up or touched.
  void Enable(MobileControllerType mode) {
    TORV_Settings& settings = *TORV_Settings::Instance();
    settings.mobileControllerEnabled = true;
    settings.mobileController = mode;
    // Tilt is multiplied by this: the gyro case tilts by 0.3 and expects a steer value of 0.6.
    settings.gyroSensitivity = 2.f;
    runtime_.Step();
  }
  // Uses EXPECT because an ASSERT cannot leave a function that returns a value; a missing control
  // is reported and the screen origin returned.
  static Vector2 At(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? RectTransform::Require(*object).ScreenPosition() : Vector2();
  }
  static const TORV_Inputs& Record() { return *TORV_InputManager::Instance().inputs; }
  static TORV_MobileInputs& Mobile() { return *TORV_MobileInputs::Instance(); }
};

TEST_F(MobileControls, EachModeGivesItsFiveDrivingValuesFromItsTouches) {
  struct Touch {
    const char* control;
    Vector2 drag;  // from the control's centre, after the press
  };
  struct Case {
    const char* name;
    MobileControllerType mode;
    std::vector<Touch> touches;
    float tilt;
    std::array<float, 5> expected;  // throttle, steer, brake, handbrake, nitro
  };
  // The nitro case never touches the gas pedal, yet expects full throttle. Left and right together
  // give 1 - 1 = 0. The wheel goes from straight up to due right, 90 degrees and so about a third
  // of its 270-degree limit. The joystick is dragged far past its base and must stop at 1.
  const std::vector<Case> cases = {
      {"pedals and right button",
       MobileControllerType::TouchScreen,
       {{"Touch Gas", {}}, {"Touch Steer Right", {}}, {"Touch Handbrake", {}}},
       0.f,
       {1, 1, 0, 1, 0}},
      {"nitro presses the throttle",
       MobileControllerType::TouchScreen,
       {{"Touch Brake Pedal", {}}, {"Touch Steer Left", {}}, {"Touch Nitro", {}}},
       0.f,
       {1, -1, 1, 0, 1}},
      {"both steer buttons cancel",
       MobileControllerType::TouchScreen,
       {{"Touch Steer Left", {}}, {"Touch Steer Right", {}}},
       0.f,
       {0, 0, 0, 0, 0}},
      {"tilt, its buttons hidden",
       MobileControllerType::Gyro,
       {{"Touch Gas", {}}},
       0.3f,
       {1, 0.6f, 0, 0, 0}},
      {"wheel turned a quarter right",
       MobileControllerType::SteeringWheel,
       {{"Touch Steering Wheel", {0.f, 150.f}}, {"Touch Steering Wheel", {150.f, 0.f}}},
       0.f,
       {0, 0.33f, 0, 0, 0}},
      {"joystick pushed past its rim",
       MobileControllerType::Joystick,
       {{"Touch Joystick", {10.f, 0.f}}, {"Touch Joystick", {300.f, 0.f}}},
       0.f,
       {0, 1, 0, 0, 0}},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enable(c.mode);
    InputFeed::SetAcceleration({c.tilt, 0.f, 0.f});
    // One finger per control; a second touch of the same control drags its finger on.
    std::vector<std::pair<std::string, Vector2>> fingers;
    for (const Touch& touch : c.touches) {
      const auto same = std::find_if(fingers.begin(), fingers.end(),
                                     [&](const auto& f) { return f.first == touch.control; });
      if (same == fingers.end()) {
        fingers.emplace_back(touch.control, At(touch.control));
        InputFeed::TouchDown(static_cast<int>(fingers.size()), fingers.back().second);
        runtime_.Step();
        // A plain press has already had its frame, so no move is sent and the finger rests where
        // it landed.
        if (touch.drag == Vector2()) continue;
        InputFeed::TouchMove(static_cast<int>(fingers.size()), fingers.back().second + touch.drag);
      } else {
        // Finger ids are the position in the list plus one, the same numbering used for the press
        // and the release. The move is measured from the press point, so drags do not add up: 10
        // and then 300 ends at 300, not 310.
        const int id = static_cast<int>(same - fingers.begin()) + 1;
        InputFeed::TouchMove(id, same->second + touch.drag);
      }
      runtime_.Step();
    }
    // 30 frames are well beyond the 12 a pedal needs to ramp up, so the settled values are read.
    Run(0.5f);
    const TORV_Inputs& record = Record();
    EXPECT_NEAR(record.throttleInput, c.expected[0], 1e-3f);
    EXPECT_NEAR(record.steerInput, c.expected[1], 1e-3f);
    EXPECT_NEAR(record.brakeInput, c.expected[2], 1e-3f);
    EXPECT_NEAR(record.handbrakeInput, c.expected[3], 1e-3f);
    EXPECT_NEAR(record.nosInput, c.expected[4], 1e-3f);
    for (std::size_t finger = 1; finger <= fingers.size(); ++finger) {
      InputFeed::TouchUp(static_cast<int>(finger), fingers[finger - 1].second);
    }
    // The cases share one loaded scene. Tilt is cleared, the fingers are up, and 90 frames let
    // pedals, wheel and stick return to rest before the next case.
    InputFeed::SetAcceleration({});
    Run(1.5f);
  }
}

TEST_F(MobileControls, PedalsRampInAFifthOfASecondAndTheWheelSpringsBack) {
  Load();
  Enable(MobileControllerType::SteeringWheel);
  const Vector2 gas = At("Touch Gas");
  InputFeed::TouchDown(1, gas);
  runtime_.Step();  // the press reaches the pedal at the end of this frame
  Run(0.1f);
  // Six of the twelve ramp frames have run, so the pedal is half way. One frame is worth about
  // 0.083, so a ramp that is a frame early or late falls outside the 0.02 tolerance.
  EXPECT_NEAR(Mobile().gasButton->buttonInput, 0.5f, 0.02f);
  Run(0.1f);
  EXPECT_FLOAT_EQ(Mobile().gasButton->buttonInput, 1.f);
  InputFeed::TouchUp(1, gas);
  runtime_.Step();
  Run(0.1f);
  EXPECT_NEAR(Mobile().gasButton->buttonInput, 0.5f, 0.02f);
  Run(0.1f);
  // Falling in small steps may leave a tiny remainder, hence a tolerance here where the full press
  // must match 1.
  EXPECT_NEAR(Mobile().gasButton->buttonInput, 0.f, 1e-4f);

  // Turned past its limit, it stops there; let go, it is straight again within the return.
  TORV_UI_SteeringWheel& wheel = *Mobile().steeringWheel;
  const Vector2 centre = At("Touch Steering Wheel");
  InputFeed::TouchDown(2, centre + Vector2{0.f, 150.f});
  runtime_.Step();
  // The finger circles clockwise in steps of less than half a turn, so each step has one clear
  // direction. Measured from the top, it passes about 90, 180, 270 and 360 degrees and ends near
  // 450, while the wheel must hold at 270.
  for (const Vector2 to : {Vector2{150.f, 0.f}, Vector2{1.f, -150.f}, Vector2{-150.f, -1.f},
                           Vector2{-150.f, 1.f}, Vector2{-1.f, 150.f}, Vector2{150.f, 1.f}}) {
    InputFeed::TouchMove(2, centre + to);
    runtime_.Step();
  }
  EXPECT_FLOAT_EQ(wheel.angle, 270.f);
  EXPECT_FLOAT_EQ(Record().steerInput, 1.f);
  InputFeed::TouchUp(2, centre + Vector2{150.f, 1.f});
  Run(0.2f);
  EXPECT_FLOAT_EQ(wheel.angle, 0.f);
  EXPECT_FLOAT_EQ(Record().steerInput, 0.f);
}

TEST_F(MobileControls, AMissingGasButtonOrAFlatJoystickNeverRunsAway) {
  Load();
  Enable(MobileControllerType::Joystick);
  Object::DestroyImmediate(&Mobile().gasButton->GetGameObject());
  const Vector2 nitro = At("Touch Nitro");
  InputFeed::TouchDown(1, nitro);
  // Three frames are too few for a full press, so the finger lifts in the middle of the ramp and
  // the four frames below watch the value change.
  Run(0.06f);
  InputFeed::TouchUp(1, nitro);
  for (int frame = 0; frame < 4; ++frame) {
    runtime_.Step();
    // With the gas button destroyed, throttle must come from nitro alone and follow it down. A
    // throttle that added to its own previous value would drift away from it within these frames.
    EXPECT_FLOAT_EQ(Mobile().throttleInput, Mobile().nosInput) << "frame " << frame;
  }

  // A base without width cannot be touched; a drag handed to it still gives no direction.
  RectTransform::Require(*GameObject::Find("Touch Joystick")).SetSizeDelta({0.f, 0.f});
  PointerEventData drag;
  drag.position = At("Touch Joystick") + Vector2{80.f, 0.f};
  Mobile().joystick->OnDrag(drag);
  runtime_.Step();
  EXPECT_EQ(Mobile().joystick->direction, Vector2());
  // A not-a-number result from dividing by the zero width would fail this comparison too.
  EXPECT_FLOAT_EQ(Record().steerInput, 0.f);
}

// The zones along the road, driven into as a player would.
class Zones : public FreeDrive {
 protected:
  // Places the car upright and facing along the road, with the stop flag left at its default.
  // Tests that need a known speed set it after the move.
  static void PutAt(TORV_CarController* car, const Vector3& at) {
    TORV_PackageAPI::TransportVehicle(car, at, Quaternion::Identity());
  }
};

TEST_F(Zones, TheFuelStationFillsTheTankAtItsRateUpToTheBrim) {
  Load();
  TORV_CarController* car = Player();
  TORV_FuelTank* tank = car->OtherAddons()->GetFuelTank();
  ASSERT_NE(tank, nullptr);
  // Keeps the car from driving itself out of the station while the tank fills.
  TORV_PackageAPI::SetControllable(car, false);
  tank->fuelTankFillAmount = 10.f;
  PutAt(car, {0.f, 0.6f, free_drive::kFuelStationZ});
  Run(1.f);
  const float rate = FindObjectOfType<TORV_FuelStation>()->refuelRate;
  // One second should add one second's worth of the rate. The tenth of leeway covers the frames
  // before the zone notices the car.
  EXPECT_NEAR(tank->fuelTankFillAmount, 10.f + rate, rate * 0.1f);
  Run(20.f);
  EXPECT_NEAR(tank->fuelTankFillAmount, tank->fuelTankCapacity, 0.01f);
}

TEST_F(Zones, TheRepairStationAsksForARepairAndTheTeleporterSendsTheCarBack) {
  Load();
  TORV_CarController* car = Player();
  Run(1.f);
  // Lowered first, so that a raised flag afterwards must come from the station.
  car->Damage()->repairNow = false;
  PutAt(car, {0.f, 0.6f, free_drive::kRepairStationZ - 10.f});
  // The car starts 10 units before the station at 10 units per second, so two seconds carry it
  // through and beyond.
  car->RigidBody()->SetVelocity({0.f, 0.f, 10.f});
  Run(2.f);
  EXPECT_GT(car->GetTransform().GetPosition().z, free_drive::kRepairStationZ);
  // The request may already have been carried out by now, so a finished repair counts as well.
  EXPECT_TRUE(car->Damage()->repairNow || car->Damage()->repaired);

  PutAt(car, {0.f, 0.6f, free_drive::kTeleporterZ - 8.f});
  Run(3.f);
  EXPECT_LT(car->GetTransform().GetPosition().z, free_drive::kTeleporterZ - 50.f);
  EXPECT_GT(car->speed, 5.f) << "this teleporter keeps the car's motion";
}

TEST_F(Zones, TheDragZoneSlowsEachCarAndGivesItsOwnDampingBack) {
  Load();
  TORV_CarController* car = Player();
  TORV_CarController* other = TORV_PackageAPI::SpawnVehicle(
      TORV_DemoVehicles::Instance()->vehicles.front(), {4.f, 0.6f, free_drive::kDragZoneZ},
      Quaternion::Identity(), false, false, false);
  // The two cars get different damping before any frame runs with them in the zone, so a zone that
  // kept one shared value would hand the wrong one back.
  car->RigidBody()->SetDrag(0.01f);
  other->RigidBody()->SetDrag(0.3f);
  PutAt(car, {0.f, 0.6f, free_drive::kDragZoneZ - free_drive::kDragZoneLength / 2.f - 5.f});
  Run(0.3f);
  // Moves the car to where it already is, which only straightens its heading; the velocity set
  // next then carries it along the road into the zone.
  TORV_PackageAPI::TransportVehicle(car, car->GetTransform().GetPosition(), Quaternion::Identity(),
                                    false);
  car->RigidBody()->SetVelocity({0.f, 0.f, 15.f});
  Run(1.f);
  // The zone sets damping in proportion to speed, and speed changes from frame to frame, which the
  // 0.05 allows for.
  EXPECT_NEAR(car->RigidBody()->GetDrag(), car->speed * TORV_DragZone::kDampingPerSpeed, 0.05f);
  EXPECT_NEAR(other->RigidBody()->GetDrag(), 0.f, 0.01f) << "parked: no speed, no damping";
  // Both leave: each gets its own damping back.
  PutAt(car, {0.f, 0.6f, 10.f});
  PutAt(other, {4.f, 0.6f, 20.f});
  Run(0.2f);
  EXPECT_FLOAT_EQ(car->RigidBody()->GetDrag(), 0.01f);
  EXPECT_FLOAT_EQ(other->RigidBody()->GetDrag(), 0.3f);
}

TEST_F(Zones, TheStingerFlattensOnlyTheTyresOverItAndPropsNeverTouchWheels) {
  Load();
  TORV_CarController* car = Player();
  TORV_PackageAPI::SetControllable(car, false);
  // The left wheels over the stinger, the right ones beside it.
  PutAt(car, {free_drive::kStingerCentre.x + 2.6f, 0.6f,
              free_drive::kStingerCentre.z - TORV_DemoCarPrefab::kWheelBase});
  Run(0.5f);
  int flat = 0;
  for (const Ref<TORV_WheelCollider>& wheel : car->AllWheelColliders()) {
    // The expected answer for each wheel is worked out from its real position against the zone's
    // box, so the test does not depend on which wheels end up over it.
    const bool inside = FindObjectOfType<TORV_TyreDeflationZone>()->zoneBox->GetBounds().Contains(
        wheel->GetTransform().GetPosition());
    EXPECT_EQ(wheel->deflated, inside);
    flat += wheel->deflated ? 1 : 0;
  }
  // Without this the loop would also pass if no wheel had reached the stinger at all.
  EXPECT_GT(flat, 0);
  EXPECT_TRUE(car->Damage()->deformNow || car->Damage()->deformed);

  const int wheelLayer = LayerMask::NameToLayer(TORV_Settings::Instance()->TORVWheelColliderLayer);
  // Stops the test on an unknown layer, because the shift below is undefined for a negative count.
  ASSERT_GE(wheelLayer, 0);
  GameObject* cone = GameObject::Find("Traffic Cone");
  ASSERT_NE(cone, nullptr);
  EXPECT_NE(cone->GetComponent<BoxCollider>()->GetExcludeLayers() & (1u << wheelLayer), 0u);
  EXPECT_EQ(cone->GetLayer(), LayerMask::NameToLayer(TORV_Settings::Instance()->TORVPropLayer));
}

TEST_F(Zones, APropWithUnknownLayerNamesKeepsItsLayersAndSaysSoOnce) {
  Load();
  TORV_Settings& settings = *TORV_Settings::Instance();
  settings.TORVWheelColliderLayer = "No Such Layer";
  settings.TORVPropLayer = "No Such Layer Either";
  lines_.clear();
  // Two props, each meeting two unknown names, may still log only one line between them. Both
  // names contain "No Such", so a message about either one is counted.
  for (int i = 0; i < 2; ++i) {
    GameObject* prop = GameObject::Create("Loose Box");
    prop->AddComponent<BoxCollider>();
    prop->AddComponent<TORV_Prop>();
    EXPECT_EQ(prop->GetComponent<BoxCollider>()->GetExcludeLayers(), 0u);
    EXPECT_EQ(prop->GetLayer(), 0);
  }
  EXPECT_EQ(std::count_if(
                lines_.begin(), lines_.end(),
                [](const std::string& line) { return line.find("No Such") != std::string::npos; }),
            1);
}

TEST(ContentAssets, AMissingAssetIsEmptyAndLoadedOnceItIsThere) {
  // Clears both the registered resources and the cached instance, as either could hold an asset
  // left by an earlier test.
  Resources::Clear();
  TORV_DemoScenes::instance.reset();
  EXPECT_EQ(TORV_DemoScenes::Instance(), nullptr);
  // Another kind of asset under the same name is not taken.
  RegisterPackageTexts();
  // The factory under this name makes vehicles, not scenes, so the lookup has to check the type
  // and not just the name.
  Resources::Register<TORV_DemoVehicles>(Texts::Get(PackageTexts::kDemoScenesResource),
                                         [] { return std::make_shared<TORV_DemoVehicles>(); });
  EXPECT_EQ(TORV_DemoScenes::Instance(), nullptr);
  TORV_DemoScenes::RegisterResource([] {
    auto scenes = std::make_shared<TORV_DemoScenes>();
    scenes->path_demo_City = "City";
    return scenes;
  });
  // The two earlier failed lookups must not have been remembered, or the asset registered since
  // would never be found. The next call has to return the same object again, not a second copy.
  const auto scenes = TORV_DemoScenes::Instance();
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(TORV_DemoScenes::Instance(), scenes);
  EXPECT_EQ(scenes->path_demo_City, "City");
  // Refreshing overwrites even the path that the factory filled in.
  scenes->RefreshPaths();
  EXPECT_EQ(scenes->path_demo_City, BlankText());
  EXPECT_EQ(scenes->path_demo_Transport, BlankText());
}

TEST(ContentAssets, AMaterialsDefaultShaderIsTakenFromItsMaterialOnceAndKept) {
  TORV_DemoMaterials::MaterialStructure bare;
  // Without a material there is no shader to take, so the result is blank text instead of a null
  // access.
  EXPECT_EQ(bare.GetDefaultShader(), BlankText());
  TORV_DemoMaterials::MaterialStructure entry;
  entry.material = Material::Create("Body Paint");
  EXPECT_EQ(entry.GetDefaultShader(), "Body Paint");
  // The first call stored the name, so changing the material's shader afterwards leaves the
  // remembered default alone.
  entry.material->SetShaderName("Chrome");
  EXPECT_EQ(entry.GetDefaultShader(), "Body Paint");
}

}  // namespace
}  // namespace vex
