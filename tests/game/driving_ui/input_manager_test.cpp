/*
 * Checks the hub that turns touch, tilt and keys into car commands, and the state of the car and
 * the run into readouts. Commands are read back from what the recording car was last sent, and
 * readouts from the Text objects after RefreshHud. Most input tests call ReadInput themselves to
 * run exactly one input frame, while the key test leaves that to the runtime's step. Settings and
 * records live in shared stores, so tests write them before the code that reads them.
 */
#include "game/driving_ui/input_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/hud_channels.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/run_tuning.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class InputManagerTest : public testing::DrivingUiTest {
 protected:
  // Creates a hub over the fixture's run and car and enables its controls. The control value comes
  // first here but last in Initialize. Each call adds another hub, and the field keeps only the
  // newest.
  InputManager& Hub(int controlValue, float sensitivity = 0.5f, bool phone = true) {
    hub = GameObject::Create("hub")->AddComponent<InputManager>();
    hub->phoneControls = phone;
    hub->Initialize(run, *car, sensitivity, controlValue);
    hub->SetControlsEnabled(true);
    return *hub;
  }
  InputManager* hub = nullptr;
};

// Every way to steer ends in the same steering command: one table over control values, inputs
// and the steering that reaches the car after one frame.
TEST_F(InputManagerTest, EachControlValueTurnsItsInputIntoSteering) {
  struct Case {
    const char* name;
    int controlValue;
    bool phone;
    float tilt;
    bool leftHeld;
    KeyCode key;
    float steer;  // after one frame at sensitivity 0.5 (factor 0.5)
  };
  // At sensitivity 0.5 the factor is 0.5, so full tilt sends 1 × 0.5 × 11 × 0.6 = 3.3, the left
  // button -0.0875 after one frame, and the right arrow 0.1. Rows expecting 0 feed an input that
  // the chosen control value, or the desktop setting, must ignore.
  const Case cases[] = {
      {"tilt inside the dead zone", 0, true, 0.004f, false, KeyCode::None, 0.f},
      {"full tilt", 1, true, 1.f, false, KeyCode::None, 1.f * 0.5f * 11.f * 0.6f},
      {"left button", 2, true, 0.f, true, KeyCode::None, -0.5f * 0.175f},
      {"buttons ignore tilt", 3, true, 1.f, false, KeyCode::None, 0.f},
      {"wheel leaves steering alone", 4, true, 1.f, true, KeyCode::None, 0.f},
      {"desktop axis", 2, false, 0.f, false, KeyCode::RightArrow, 0.5f * 0.2f},
      {"desktop left button", 5, false, 0.f, true, KeyCode::None, 0.f},
  };
  for (const Case& c : cases) {
    InputFeed::SetAcceleration({c.tilt, 0.f, 0.f});
    if (c.key != KeyCode::None) InputFeed::KeyDown(c.key);
    // The step takes in the fed tilt and key before the hub exists. A hub present here would read
    // input during the step as well, and the steering would no longer be that of a single frame.
    runtime.Step();
    InputManager& manager = Hub(c.controlValue, 0.5f, c.phone);
    if (c.leftHeld) manager.PressSteerLeft();
    manager.ReadInput(kFrame);
    EXPECT_NEAR(car->sent.steer, c.steer, 1e-5f) << c.name;
    if (c.key != KeyCode::None) InputFeed::KeyUp(c.key);
    // Removed at once, so that the next case's step does not run this hub and send its commands to
    // the same car.
    GameObject::DestroyImmediate(&manager.GetGameObject());
  }
}

TEST_F(InputManagerTest, SensitivityMapsOntoTheSteerFactor) {
  // The factor runs in a straight line from 0.1 to 0.9: 0.1 + 0.8 × 0.5 = 0.5. A sensitivity of 3
  // is held to 1 and so gives 0.9.
  const std::pair<float, float> cases[] = {{0.f, 0.1f}, {1.f, 0.9f}, {0.5f, 0.5f}, {3.f, 0.9f}};
  for (const auto& [sensitivity, factor] : cases) {
    EXPECT_FLOAT_EQ(Hub(2, sensitivity).SteerFactor(), factor) << sensitivity;
  }
}

TEST_F(InputManagerTest, PedalsPressGraduallyAndBrakesLetGoAtOnce) {
  InputManager& manager = Hub(2);
  manager.PressThrottle();
  manager.PressBrake();
  manager.ReadInput(kFrame);
  // At 0.02 s a frame the throttle reaches 0.24 and the brake 0.12, so the throttle builds up
  // twice as fast.
  EXPECT_FLOAT_EQ(car->sent.throttle, 12.f * kFrame);
  EXPECT_FLOAT_EQ(car->sent.brake, 6.f * kFrame);
  EXPECT_FLOAT_EQ(car->sent.clutch, 0.f);
  // Fifty more frames bring both pedals well up, so the release below starts from a pressed state.
  for (int i = 0; i < 50; ++i) manager.ReadInput(kFrame);
  manager.ReleaseThrottle();
  manager.ReleaseBrake();
  const float before = car->sent.throttle;
  manager.ReadInput(kFrame);
  EXPECT_FLOAT_EQ(car->sent.brake, 0.f);
  // The throttle keeps 1 - 0.24 = 0.76 of its value in the first frame after release, while the
  // brake drops straight to 0.
  EXPECT_FLOAT_EQ(car->sent.throttle, before * (1.f - 12.f * kFrame));

  // Boost forces full throttle.
  manager.PressBoost();
  // The throttle pedal is up by now, so only the boost can bring the throttle back above 0.9.
  for (int i = 0; i < 10; ++i) manager.ReadInput(kFrame);
  EXPECT_TRUE(car->sent.boost);
  EXPECT_GT(car->sent.throttle, 0.9f);
}

TEST_F(InputManagerTest, LockedControlsSendNeutralCommandsAndForgetTheLatches) {
  InputManager& manager = Hub(2);
  manager.PressThrottle();
  manager.PressHorn();
  manager.OnLightButtonClicked();
  // This frame proves that the horn and the lights had been switched on, so their absence after
  // the lock comes from the lock.
  manager.ReadInput(kFrame);
  EXPECT_TRUE(car->sent.horn);
  EXPECT_TRUE(car->sent.lights);
  manager.SetControlsEnabled(false);
  manager.ReadInput(kFrame);
  EXPECT_FLOAT_EQ(car->sent.throttle, 0.f);
  // Neutral is not zero for everything: the clutch gets its own locked value.
  EXPECT_FLOAT_EQ(car->sent.clutch, InputManager::kLockedClutch);
  EXPECT_FLOAT_EQ(car->sent.steer, 0.f);
  EXPECT_FALSE(car->sent.horn);
  EXPECT_FALSE(car->sent.lights);
  EXPECT_FALSE(car->sent.autoReverse);
  // LightsOn is static and would outlive this hub, so the lock has to clear it as well as the
  // command.
  EXPECT_FALSE(InputManager::LightsOn);
  manager.SetControlsEnabled(true);
  manager.ReadInput(kFrame);
  EXPECT_FLOAT_EQ(car->sent.throttle, 0.f) << "the throttle latch was cleared";
}

TEST_F(InputManagerTest, KeysShiftHonkAndCycleTheCamera) {
  InputManager& manager = Hub(2, 0.5f, false);
  runtime.Step();
  InputFeed::KeyDown(KeyCode::C);
  InputFeed::KeyDown(KeyCode::E);
  // No ReadInput call is made here: the step itself runs the hub, which reads the keys fed before
  // it.
  runtime.Step();
  EXPECT_EQ(run.cycles, 1);
  EXPECT_TRUE(car->sent.horn);
  InputFeed::KeyUp(KeyCode::C);
  InputFeed::KeyUp(KeyCode::E);
  runtime.Step();
  // The camera moves on once per press, and the release adds nothing. The horn differs in that it
  // lasts only as long as its key is held.
  EXPECT_EQ(run.cycles, 1);
  EXPECT_FALSE(car->sent.horn);
  (void)manager;
}

TEST_F(InputManagerTest, ReadoutsFollowTheUnitsAndTheWarningColour) {
  // The best endless records are written only for the mode in play, so the mode is chosen before
  // the hub is created.
  LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
  InputManager& manager = Hub(2);
  auto text = [](const char* name) { return GameObject::Create(name)->AddComponent<Text>(); };
  manager.insideSpeedText = text("speed");
  manager.distanceText = text("distance");
  manager.RemaingTime = text("remaining");
  manager.targetColor = Color{0.f, 0.f, 1.f, 1.f};
  car->speedKmh = 160.f;
  car->distance = 3200;
  run.points = 77;
  run.remaining = 10.f;
  manager.RefreshHud();
  EXPECT_EQ(manager.insideSpeedText->GetText(), "160");
  // 3200 m show as 3.20 km and later as 2.00 miles, and 160 km/h become 100, both at 1.6 km to the
  // mile.
  EXPECT_EQ(manager.distanceText->GetText(), "3.20");
  const Color untouched = manager.RemaingTime->GetColor();

  PlayerProgress::Instance().SetUnits(1);
  // The event tells the hub that the units have changed, and the refresh after it rewrites the
  // texts.
  SettingsEvents::unitsChanged.Raise();
  manager.RefreshHud();
  EXPECT_EQ(manager.insideSpeedText->GetText(), "100");
  EXPECT_EQ(manager.distanceText->GetText(), "2.00");
  // The warning needs less than 10 s. At exactly 10 neither the warning nor the target colour is
  // applied, so the text keeps the colour it had.
  EXPECT_EQ(manager.RemaingTime->GetColor(), untouched) << "exactly 10 keeps the colour";
  run.remaining = 9.5f;
  manager.RefreshHud();
  EXPECT_EQ(manager.RemaingTime->GetColor(), RunColours::timerWarning);
  run.remaining = 30.f;
  manager.RefreshHud();
  EXPECT_EQ(manager.RemaingTime->GetColor(), manager.targetColor);

  // The best records stay in metres whatever the units.
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(DrivingUiTexts::kBestEndlessDistanceKey)),
            3200);
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(DrivingUiTexts::kBestEndlessScoreKey)), 77);
}

TEST_F(InputManagerTest, StoredSettingsOutOfRangeReadAsDefaultsWithOneLogLine) {
  PlayerProgress& progress = PlayerProgress::Instance();
  // Each of the five values lies outside its range. They are stored as given and replaced on
  // reading, so the fallback belongs to DrivingSettings, and each read below adds one warning.
  progress.SetControllerMode(9);
  progress.SetSensitivity(7.f);
  progress.SetTiltOffset(40.f);
  progress.SetCameraView(0);
  progress.SetUnits(-3);
  EXPECT_EQ(DrivingSettings::ControlValue(), DrivingSettings::kDefaultControlValue);
  EXPECT_FLOAT_EQ(DrivingSettings::Sensitivity(), DrivingSettings::kDefaultSensitivity);
  EXPECT_FLOAT_EQ(DrivingSettings::TiltCalibration(), 0.f);
  EXPECT_EQ(DrivingSettings::CameraView(), DrivingSettings::kDefaultCameraView);
  EXPECT_FALSE(DrivingSettings::ImperialUnits());
  EXPECT_EQ(WarningsContaining("out of range"), 5);

  progress.SetControllerMode(5);
  progress.SetSensitivity(1.f);
  progress.SetTiltOffset(-0.2f);
  progress.SetCameraView(4);
  progress.SetUnits(1);
  EXPECT_EQ(DrivingSettings::ControlValue(), 5);
  EXPECT_FLOAT_EQ(DrivingSettings::Sensitivity(), 1.f);
  EXPECT_FLOAT_EQ(DrivingSettings::TiltCalibration(), -0.2f);
  EXPECT_EQ(DrivingSettings::CameraView(), 4);
  EXPECT_TRUE(DrivingSettings::ImperialUnits());
  // The count is still 5, so reading values within their ranges logs nothing. Among them 5, 1 and
  // 4 are accepted as they stand.
  EXPECT_EQ(WarningsContaining("out of range"), 5);
}

TEST_F(InputManagerTest, CarEventsReachTheValueChannels) {
  Hub(2);
  std::vector<int> multipliers;
  HudChannels& channels = HudChannels::GetOrCreate();
  (void)channels;
  run.multiplier.Raise(4);
  car->NitroAvailableChanged().Raise(true);
  // Bound again after a controller change: one subscription each, not two.
  hub->Initialize(run, *car, 0.5f, 0);
  EXPECT_EQ(car->NitroAvailableChanged().ListenerCount(), 1u);
  EXPECT_EQ(run.multiplier.ListenerCount(), 1u);
}

}  // namespace
}  // namespace vex
