#include "app/scenes/driving_hud.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_members.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_scene_helpers.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/analog_gauge.hpp"
#include "game/driving_ui/camera_controller.hpp"
#include "game/driving_ui/car_light_change.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/driving_ui/exhaust_fire.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/settings_events.hpp"
#include "game/menus/sky_controller.hpp"
#include "game/menus/sound_toggle_buttons.hpp"
#include "game/menus/vex_main_grass_material.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/driving_scene_test.hpp"

namespace vex {
namespace {

// A real driving scene with its HUD, played by a player on a 1920 x 1080 landscape screen.
class DrivingHudTest : public testing::DrivingSceneTest {
 protected:
  void SetUp() override {
    DrivingSceneTest::SetUp();
    if (HasFatalFailure()) return;
    hub = InputManager::Find();
    if (auto* player = dynamic_cast<PlayerCar*>(run->Car())) player->crashThreshold = 1e12f;
  }
  InputManager* hub = nullptr;
};

TEST_F(DrivingHudTest, AFingerOnTheThrottleDrivesTheCarAndTheHudShowsIt) {
  ASSERT_TRUE(hub->IsInitialized());
  EXPECT_TRUE(hub->ControlsEnabled());
  const float before = run->Car()->GetSpeedKmh();
  InputFeed::TouchDown(0, ScreenPointOf("Throttle"));
  runtime.RunSeconds(3.f);
  const float speed = run->Car()->GetSpeedKmh();
  EXPECT_GT(speed, before + 20.f);
  InputFeed::TouchUp(0, ScreenPointOf("Throttle"));
  runtime.Step();
  SpeedDisplay* speedometer = SpeedDisplay::Instance();
  ASSERT_NE(speedometer, nullptr);
  EXPECT_EQ(speedometer->speedText->GetText(), std::to_string(speedometer->ShownSpeed()));
  EXPECT_NEAR(speedometer->ShownSpeed(), run->Car()->GetSpeedKmh() * 1.2f, 2.f);

  // The units change from the pause settings reaches the speedometer at once.
  PlayerProgress::Instance().SetUnits(1);
  SettingsEvents::unitsChanged.Raise();
  runtime.Step();
  EXPECT_NEAR(speedometer->ShownSpeed(), run->Car()->GetSpeedKmh() / 1.6f * 1.2f, 2.f);
}

TEST_F(DrivingHudTest, KeysDriveAndSwitchTheCameraView) {
  auto* camera = FindObjectOfType<VEXCameraController>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->CurrentView(), VEXCameraController::View::Exterior);
  InputFeed::KeyDown(KeyCode::UpArrow);
  runtime.RunSeconds(2.f);
  EXPECT_GT(run->Car()->GetSpeedKmh(), 20.f);
  InputFeed::KeyUp(KeyCode::UpArrow);
  InputFeed::KeyDown(KeyCode::C);
  runtime.Step();
  InputFeed::KeyUp(KeyCode::C);
  runtime.Step();
  EXPECT_EQ(camera->CurrentView(), VEXCameraController::View::Interior);
  EXPECT_EQ(PlayerProgress::Instance().GetCameraView(), 3);
}

// Pause, buy charges in the pause shop, change the controller, resume: the run goes on with the
// new controls and the bought charges are still there after the next nitro press.
TEST_F(DrivingHudTest, PauseSettingsAndThePauseShopReachTheRunAfterResuming) {
  Tap("Pause");
  EXPECT_EQ(run->State(), RunState::Paused);
  GameObject* panel = GameObject::Find("PausePanel");
  ASSERT_NE(panel, nullptr) << "shown";
  EXPECT_FALSE(hub->ControlsEnabled());

  const int stock = NitroStock::Instance().Count();
  NitroStock::Instance().Change(+3);  // bought in the pause shop
  Tap("ControlTab");                  // the controller cards' page
  Tap("Tilt");                        // controller card 0

  EXPECT_EQ(PlayerProgress::Instance().GetControllerMode(), 0);
  EXPECT_EQ(hub->ControlValue(), 0) << "the run binds the hub again";

  Tap("Continue");
  ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  EXPECT_TRUE(hub->ControlsEnabled());
  EXPECT_FALSE(panel->IsActiveSelf());

  auto* nitro = FindObjectOfType<NitroFill>();
  run->Car()->SetNitroAmount(100.f);
  runtime.Step();
  nitro->OnNitroButtonClick();
  EXPECT_EQ(NitroStock::Instance().Count(), std::min(stock + 3, NitroStock::kMax) - 1);
}

TEST_F(DrivingHudTest, ThePauseSoundButtonsMuteTheRunAndShowIt) {
  Tap("Pause");
  runtime.Step();  // the shown panel's buttons start
  int notices = 0;
  SettingsEvents::soundEffectsChanged.Add([&] { ++notices; });
  Tap("SoundToggle");
  EXPECT_TRUE(SoundToggleButton::IsMuted());
  EXPECT_EQ(notices, 1) << "the car's sounds hear it";
  EXPECT_TRUE(GameObject::Find("SoundToggle")
                  ->GetTransform()
                  .Find("OffIcon")
                  ->GetGameObject()
                  .IsActiveSelf());
  Tap("MusicToggle");
  EXPECT_TRUE(MusicToggleButton::IsMuted());
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetMusicLevel(), 0);
}

TEST_F(DrivingHudTest, TheSceneIsLitForTheMorningAndItsTunnelsReachTheSky) {
  SkyController* sky = SkyController::Find();
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(sky->CurrentPreset(), nullptr);
  EXPECT_EQ(sky->CurrentPreset(), &sky->lightingDataList[0]);
  EXPECT_EQ(RunSky::Hub(), sky);
  EXPECT_TRUE(RenderSettings::Fog());
  EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Linear);
  ASSERT_NE(RenderSettings::Sun(), nullptr);
  EXPECT_FLOAT_EQ(RenderSettings::Sun()->Intensity(),
                  sky->lightingDataList[0].directionalLightIntensity);
  EXPECT_FALSE(FindObjectsOfType<VexMainGrassMaterial>().empty()) << "the verges are dressed";
  EXPECT_NE(FindObjectOfType<TextMesh>(true), nullptr) << "the dashboard speed";
}

// The cockpit dial, shown from the driver's seat, follows the revs channel; the unit labels
// follow the units setting.
TEST_F(DrivingHudTest, TheRevDialAndTheUnitLabelsShowTheRun) {
  auto* camera = FindObjectOfType<VEXCameraController>();
  ASSERT_NE(camera, nullptr);
  for (int tap = 0; tap < 4 && camera->CurrentView() != VEXCameraController::View::Interior; ++tap)
    Tap("Camera");
  ASSERT_EQ(camera->CurrentView(), VEXCameraController::View::Interior);
  runtime.RunFrames(2);
  EXPECT_EQ(GameObject::Find("Speedometer"), nullptr) << "the dashboard shows the speed here";
  InputFeed::TouchDown(0, ScreenPointOf("Throttle"));
  runtime.RunSeconds(2.f);
  auto* dial = FindObjectOfType<VEX_AnalogGauge>();
  ASSERT_NE(dial, nullptr);
  EXPECT_GT(dial->ShownValue(), 500.f);
  InputFeed::TouchUp(0, ScreenPointOf("Throttle"));
  Text* speedUnit = GameObject::Find("InsideSpeedUnit")->GetComponent<Text>();
  Text* distanceUnit = GameObject::Find("DistanceUnit")->GetComponent<Text>();
  EXPECT_EQ(speedUnit->GetText(), "KM/H");
  EXPECT_EQ(distanceUnit->GetText(), "KM");
  Tap("Pause");
  Tap("Miles");
  EXPECT_EQ(speedUnit->GetText(), "MPH");
  EXPECT_EQ(distanceUnit->GetText(), "MI");
}

// The invert switch of the pause panel mirrors the shown controls and moves the nitro button to
// the left; the mirrored pedals drive the car.
TEST_F(DrivingHudTest, InvertedControlsMirrorTheLayoutAndMoveTheNitroButton) {
  EXPECT_GT(ScreenPointOf("Throttle").x, 960.f);
  EXPECT_GT(ScreenPointOf("NitroButton").x, 960.f);
  Tap("Pause");
  Tap("ControlTab");
  Tap("Invert");
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(DrivingUiTexts::kInvertControlsKey), 0), 1);
  Tap("Continue");
  ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  EXPECT_LT(ScreenPointOf("Throttle").x, 960.f);
  EXPECT_LT(ScreenPointOf("NitroButton").x, 960.f);
  const float before = run->Car()->GetSpeedKmh();
  InputFeed::TouchDown(0, ScreenPointOf("Throttle"));
  runtime.RunSeconds(2.f);
  EXPECT_GT(run->Car()->GetSpeedKmh(), before + 10.f);
  InputFeed::TouchUp(0, ScreenPointOf("Throttle"));
  runtime.Step();
}

// A fresh installation: the first race waits paused on the control choice; go races at once,
// and the next race does not ask again.
TEST_F(DrivingHudTest, TheFirstRunWaitsPausedOnTheControlChoiceAndGoRacesAtOnce) {
  KeyValueStore::Instance().SetString(Texts::Get(PauseTexts::kControlChosenKey),
                                      Texts::Get(PauseTexts::kControlNotChosen));
  ASSERT_TRUE(SceneManager::LoadSceneNow(2));
  run = CoreManager::Find();
  ASSERT_TRUE(runtime.RunUntil([] { return GameObject::Find("ControlSelectPanel"); }, 60));
  EXPECT_EQ(run->State(), RunState::Paused);
  runtime.RunSeconds(3.f);
  EXPECT_EQ(run->State(), RunState::Paused) << "the countdown waits for the choice";

  Tap("SelectWheel");
  EXPECT_EQ(PlayerProgress::Instance().GetControllerMode() / 2, 2);
  Tap("Go");
  EXPECT_TRUE(run->IsRacing());
  EXPECT_TRUE(VexMainSelectControl::ControlChosen());
  runtime.RunSeconds(1.f);
  EXPECT_EQ(GameObject::Find("ControlSelectPanel"), nullptr) << "closed";

  ASSERT_TRUE(SceneManager::LoadSceneNow(2));
  run = CoreManager::Find();
  runtime.RunSeconds(0.5f);
  EXPECT_EQ(GameObject::Find("ControlSelectPanel"), nullptr);
  EXPECT_NE(run->State(), RunState::Paused);
}

// Offline, the ad hub only counts the requests, which shows what each button asked for.
TEST_F(DrivingHudTest, PauseAndResultButtonsAskForTheirInterstitials) {
  Reachability::SetOverride(NetworkReachability::NotReachable);
  auto* hub = GameObject::Create("Services")->AddComponent<AdAndAnalyticsManager>();
  const auto press = [](void (ButtonUIClick::*handler)()) {
    (GameObject::Create("buttons")->AddComponent<ButtonUIClick>()->*handler)();
  };
  press(&ButtonUIClick::PasueToHome);
  press(&ButtonUIClick::PauseToRestart);
  EXPECT_EQ(hub->TransitionCounter(AdTransition::PauseTo), 2);

  struct Case {
    GameMode mode;
    InterstitialTrigger armed;
    int failCount;
  };
  const Case cases[] = {{GameMode::EndlessMode, InterstitialTrigger::ResultToEndless, 0},
                        {GameMode::TimedMode, InterstitialTrigger::ResultToTimeTrial, 0},
                        {GameMode::CarrierMode, InterstitialTrigger::None, 1},
                        {GameMode::FREEWorld, InterstitialTrigger::None, 2}};
  for (const Case& c : cases) {
    TransitionInterstitialTrigger::armed = InterstitialTrigger::None;
    LevelCatalog::Instance().SetCurrentMode(c.mode);
    press(&ButtonUIClick::WinToHome);
    EXPECT_EQ(TransitionInterstitialTrigger::armed, c.armed);
    EXPECT_EQ(hub->TransitionCounter(AdTransition::Fail2other_Levels), c.failCount);
  }
  EXPECT_EQ(hub->TransitionCounter(AdTransition::Win2others_Levels), 0) << "no run was won";
  TransitionInterstitialTrigger::armed = InterstitialTrigger::None;
  Reachability::ClearOverride();
}

// With no charge left and an empty gauge, the nitro button offers a rewarded ad: offline it says
// so and spends nothing; online it pauses the run for the ad, and the watched ad's charges land
// in the stock and resume the run.
TEST_F(DrivingHudTest, TheEmptyNitroButtonOffersARewardedChargeThatResumesTheRun) {
  auto* hub = GameObject::Create("Services")->AddComponent<AdAndAnalyticsManager>();
  auto* nitro = FindObjectOfType<NitroFill>();
  NitroStock::Instance().Change(-NitroStock::kMax);
  run->Car()->SetNitroAmount(0.f);
  runtime.Step();
  ASSERT_EQ(NitroStock::Instance().Count(), 0);

  // The no-connection screen would take the run over at its next look; here the nitro button
  // answers on its own.
  Object::DestroyImmediate(GameObject::Find("NoInternetWatch"));
  Reachability::SetOverride(NetworkReachability::NotReachable);
  nitro->OnNitroButtonClick();
  runtime.RunSeconds(0.5f);
  EXPECT_TRUE(run->IsRacing());
  EXPECT_EQ(hub->LastMessage(), AdTexts::kNoConnection);
  EXPECT_EQ(NitroStock::Instance().Count(), 0);
  EXPECT_TRUE(GameObject::Find("Horn"));

  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  nitro->OnNitroButtonClick();
  EXPECT_EQ(run->State(), RunState::Paused);
  EXPECT_FALSE(nitro->nitroButton->IsEnabled()) << "until the ad closes";
  EXPECT_EQ(hub->PendingReward(), RewardType::Nitro);
  hub->GrantReward(AdKind::Rewarded);  // the ad was watched
  EXPECT_EQ(NitroStock::Instance().Count(), 2);
  EXPECT_TRUE(nitro->nitroButton->IsEnabled());
  ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10)) << "resumed";
  Reachability::ClearOverride();
}

// The driving car carries its switched lamps and its exhaust fire: the brake pedal lights the
// brake lamps, the lights button the high beam, and nitro the exhaust's trails.
TEST_F(DrivingHudTest, TheCarsLampsAndExhaustFollowThePedalsTheLightsAndNitro) {
  auto* car = dynamic_cast<PlayerCar*>(run->Car());
  ASSERT_NE(car, nullptr);
  auto* lamps = car->GetGameObject().GetComponent<VEX_CarLightChange>();
  auto* exhaust = car->GetGameObject().GetComponentInChildren<VEXExhaustFire>();
  ASSERT_NE(lamps, nullptr);
  ASSERT_NE(exhaust, nullptr);
  InputFeed::TouchDown(0, ScreenPointOf("Brake"));
  runtime.RunSeconds(0.2f);
  EXPECT_TRUE(lamps->AreBrakeLampsOn());
  EXPECT_FLOAT_EQ(lamps->TailEmission(), VEX_CarLightChange::brakeEmission);
  InputFeed::TouchUp(0, ScreenPointOf("Brake"));
  runtime.RunFrames(2);
  EXPECT_FALSE(lamps->AreBrakeLampsOn());

  Tap("Lights");
  runtime.Step();
  EXPECT_TRUE(lamps->IsLightSwitchOn());

  car->SetNitroAmount(100.f);
  hub->PressBoost();
  runtime.RunSeconds(0.3f);
  ASSERT_TRUE(car->IsBoosting());
  EXPECT_TRUE(exhaust->trails->IsActiveSelf());
  hub->ReleaseBoost();
}

}  // namespace
}  // namespace vex
