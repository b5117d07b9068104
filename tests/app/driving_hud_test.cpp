#include "app/scenes/driving_hud.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_members.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/camera_controller.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/sky_controller.hpp"
#include "game/menus/sound_toggle_buttons.hpp"
#include "game/menus/vex_main_grass_material.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// A real driving scene with its HUD, played by a player on a 1920 x 1080 landscape screen.
class DrivingHudTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterRaceTexts();
    RegisterCarTexts();
    RegisterUiMembers();
    PhysicsLayers::Register();
    RegisterScenes();
    Screen::SetResolution(1920, 1080);
    Random::Seed(3);
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
    Time::SetTimeScale(1.f);
    ASSERT_TRUE(SceneManager::LoadSceneNow(2));
    run = CoreManager::Find();
    ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
    hub = InputManager::Find();
    if (auto* player = dynamic_cast<PlayerCar*>(run->Car())) player->crashThreshold = 1e12f;
  }
  // The centre of a named element that is shown, in screen pixels.
  Vector2 ScreenPointOf(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    return RectTransform::Require(*object).ScreenPosition();
  }
  void Tap(const std::string& name) {
    const Vector2 at = ScreenPointOf(name);
    InputFeed::TouchDown(7, at);
    runtime.Step();
    InputFeed::TouchUp(7, at);
    runtime.Step();
  }
  Runtime runtime;
  CoreManager* run = nullptr;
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
  PauseManager::unitsChanged.Raise();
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
  PauseManager::soundEffectsChanged.Add([&] { ++notices; });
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
  EXPECT_NE(FindObjectOfType<TextMesh>(), nullptr) << "the dashboard speed";
}

}  // namespace
}  // namespace vex
