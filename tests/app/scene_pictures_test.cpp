// The game's scenes as the player sees them in a window: the light of each time of day, the
// environments, the garage's cars and the launch screen, read from the frames drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/program.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/view/view.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

using testing::Picture;

double Distance(const Color& a, const Color& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// A driving scene played by the scripted session's driver for a few seconds, then drawn
// without its HUD.
class WindowDriving : public testing::WindowSceneTest {
 protected:
  // `frames` after the start of the race.
  Picture WorldOf(int scene, TimeOfDay time, int frames = 60) {
    Random::Seed(3);
    Time::SetTimeScale(1.f);
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
    LevelCatalog::Instance().SetCurrentTimeOfDay(time);
    VexMainSelectControl::MarkControlChosen();
    EXPECT_TRUE(SceneManager::LoadSceneNow(scene));
    CoreManager* run = CoreManager::Find();
    EXPECT_TRUE(run && runtime.RunUntil([run] { return run->IsRacing(); }, 60 * 10));
    runtime.RunFrames(frames);
    ShowUi(false);
    return Draw();
  }
};

TEST_F(WindowDriving, NightIsDarkWithItsLampsLitAndTheEveningHasALightOfItsOwn) {
  const Picture morning = WorldOf(2, TimeOfDay::Morning);
  const Picture evening = WorldOf(2, TimeOfDay::Evening);
  // The night scene of the same environment, reached as its own scene at the morning's time.
  const Picture night = WorldOf(3, TimeOfDay::Morning);
  EXPECT_EQ(LevelCatalog::Instance().CurrentTimeOfDay(), TimeOfDay::Midnight);
  const double day = morning.Brightness(morning.Whole());
  EXPECT_LT(night.Brightness(night.Whole()), day * 0.4) << "night is dark";
  const auto lamp = [](const Color& c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.8f; };
  EXPECT_GT(night.Share(night.Whole(), lamp), 0.0005) << "street lamps and car lamps glow";
  const Color warmEvening = evening.Mean(evening.Whole());
  const Color coolMorning = morning.Mean(morning.Whole());
  EXPECT_GT(warmEvening.r - warmEvening.b, coolMorning.r - coolMorning.b + 0.05)
      << "the evening light is warmer";
}

TEST_F(WindowDriving, TheThreeEnvironmentsLookDifferent) {
  // The lower half: the road, its sides and what stands beside it.
  const Rect ground{0, 0, kWidth, kHeight / 2.f};
  const Color e0 = WorldOf(2, TimeOfDay::Morning).Mean(ground);
  const Color e1 = WorldOf(4, TimeOfDay::Morning).Mean(ground);
  const Color e2 = WorldOf(6, TimeOfDay::Morning).Mean(ground);
  EXPECT_GT(Distance(e0, e1), 0.08);
  EXPECT_GT(Distance(e1, e2), 0.08);
  EXPECT_GT(Distance(e0, e2), 0.08);
}

// The road of a run seems to curve: as the bend swings, the far road moves while the near road
// stays.
TEST_F(WindowDriving, TheRoadAheadBendsAsTheRunGoesOn) {
  const Picture straight = WorldOf(2, TimeOfDay::Morning, 1);
  Picture bent = straight;
  ASSERT_TRUE(runtime.RunUntil(
      [&] {
        ShowUi(false);
        bent = Draw();
        return std::abs(Shader::GetGlobalFloat("_HorizontalBend")) > 2.5f;
      },
      300));
  const Rect far{0, kHeight * 0.45f, kWidth, kHeight * 0.1f};
  EXPECT_GT(bent.ShareDiffering(straight, far), 0.02) << "the far road has moved";
}

// The garage: the showroom lights the car, which fills a fair part of the view, and two cars
// of the list are two different pictures.
class WindowGarage : public testing::WindowSceneTest {
 protected:
  void OpenGarage() {
    KeyValueStore::Instance().SetString(Texts::Get(GarageTexts::kDailyLastClaimKey),
                                        LocalDateTime::Now().ToInvariantString());
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kMenu));
    ASSERT_TRUE(runtime.RunUntil([] { return HomeManager::Instance()->IsInteractive(); }, 120));
    ASSERT_TRUE(Tap("GarageButton"));
    runtime.RunFrames(90);  // the camera's move to the car
  }
  // The car alone: the picture with it less the picture without it.
  struct CarShot {
    Picture withCar, without;
    double cover = 0;
    double brightness = 0;
  };
  CarShot ShootCar() {
    CarShot shot;
    ShowUi(false);
    shot.withCar = Draw();
    GameObject* holder = GameObject::Find(Texts::Get(GarageBrowserTexts::kCarHolderName));
    EXPECT_NE(holder, nullptr);
    if (!holder) return shot;
    holder->SetActive(false);
    shot.without = Draw();
    holder->SetActive(true);
    ShowUi(true);
    shot.cover = shot.withCar.ShareDiffering(shot.without, shot.withCar.Whole());
    double sum = 0;
    int count = 0;
    for (int y = 0; y < shot.withCar.Height(); y += 2) {
      for (int x = 0; x < shot.withCar.Width(); x += 2) {
        const Color a = shot.withCar.At(x, y), b = shot.without.At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.24f) continue;
        sum += 0.2126 * a.r + 0.7152 * a.g + 0.0722 * a.b;
        ++count;
      }
    }
    shot.brightness = count ? sum / count : 0;
    return shot;
  }
};

TEST_F(WindowGarage, TheCarIsLitFillsAFairPartOfTheViewAndEachCarLooksItsOwn) {
  OpenGarage();
  const CarShot first = ShootCar();
  EXPECT_GT(first.cover, 0.08) << "the car fills a fair part of the view";
  EXPECT_GT(first.brightness, 0.2) << "the showroom lights it";
  ASSERT_TRUE(Tap("NextCar"));
  runtime.RunFrames(30);
  const CarShot second = ShootCar();
  EXPECT_GT(second.cover, 0.08);
  EXPECT_GT(second.withCar.ShareDiffering(first.withCar, second.withCar.Whole()), 0.03)
      << "the next car is another shape";
}

// A car for sale shows its price over the buy button, clear of the buttons around it.
TEST_F(WindowGarage, ALockedCarsPriceStandsClearOfTheButtonsAround) {
  OpenGarage();
  ASSERT_TRUE(Tap("NextCar"));
  runtime.RunFrames(60);
  Draw();
  bool priced = false;
  for (const auto& element : testing::VisibleElements(font))
    priced = priced || element.name.ends_with("PriceTag/Price");
  EXPECT_TRUE(priced);
  for (const auto& fault : LayoutFaultsNow({{"CarNameShadow", "CarName"}})) ADD_FAILURE() << fault;
}

// Each workshop screen stands beside the car, so that what it changes is seen on the car, and
// keeps its parts apart.
TEST_F(WindowGarage, EachWorkshopScreenLeavesTheCarInSightAndItsPartsApart) {
  OpenGarage();
  const double whole = ShootCar().cover;
  for (const char* tab : {"UpgradeButton", "PaintButton", "RimsButton", "CustomizeButton"}) {
    ASSERT_TRUE(Tap(tab)) << tab;
    runtime.RunFrames(90);
    const Picture withCar = Draw();
    GameObject* holder = GameObject::Find(Texts::Get(GarageBrowserTexts::kCarHolderName));
    ASSERT_NE(holder, nullptr);
    holder->SetActive(false);
    const Picture without = Draw();
    holder->SetActive(true);
    EXPECT_GT(withCar.ShareDiffering(without, withCar.Whole()), 0.6 * whole)
        << tab << ": most of the car is in sight";
    for (const auto& fault : LayoutFaultsNow({{"CarNameShadow", "CarName"}}))
      ADD_FAILURE() << tab << ": " << fault;
    ASSERT_TRUE(Tap("Back") || Tap("Close")) << tab;
    runtime.RunFrames(90);
  }
}

// The launch screen shows the game's title over a loading bar that fills before the menu comes.
using WindowLaunch = testing::WindowSceneTest;

TEST_F(WindowLaunch, TheScreenShowsTheTitleAndABarThatFills) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kLaunch));
  GameObject* bar = GameObject::Find("LoadingBar");
  ASSERT_NE(bar, nullptr);
  const Rect track = [&] {
    const auto c = RectTransform::Of(*bar)->GetWorldCorners();
    return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }();
  ASSERT_GT(track.width, kWidth * 0.3f) << "the bar has a size";
  const auto filled = [](const Color& c) { return c.r > 0.8f && c.g > 0.4f && c.b < 0.3f; };
  double most = 0;
  bool partly = false, title = false;
  for (int frame = 0; frame < 600 && Scene::Active().GetBuildIndex() == scene_index::kLaunch;
       ++frame) {
    const Picture picture = Draw();
    for (const auto& element : testing::VisibleElements(font)) {
      if (element.text && element.name.ends_with("Title")) title = true;
    }
    if (frame % 60 == 0) {
      for (const auto& fault : LayoutFaultsNow())
        ADD_FAILURE() << "frame " << frame << ": " << fault;
    }
    const double fill = picture.Share(track, filled);
    partly = partly || (fill > 0.05 && fill < 0.6);
    most = std::max(most, fill);
  }
  EXPECT_TRUE(title) << "the title is on the screen";
  EXPECT_TRUE(partly) << "the bar fills as the menu loads";
  EXPECT_GT(most, 0.45);
  EXPECT_EQ(Scene::Active().GetBuildIndex(), scene_index::kMenu);
}

// A screenshot session in a window keeps to its frame budget, as every other run does.
TEST(WindowProgram, AScreenshotSessionKeepsToItsBudget) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::TempDir data;
  ProgramOptions options;
  options.autopilot = true;
  options.frames = 90;
  options.windowSize = std::pair{640, 300};
  options.dataDir = data.Path() / "data";
  options.screenshotDir = data.Path() / "shots";
  options.screenshotAt = {"30"};
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunProgram(options), 0);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(Time::FrameCount(), 90) << printed;
  EXPECT_FALSE(std::filesystem::is_empty(options.screenshotDir));
}

}  // namespace
}  // namespace vex
