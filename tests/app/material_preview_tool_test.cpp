#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/road_scenery.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/debug_overlay.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/journey.hpp"
#include "tests/app/window_scene_test.hpp"
#include "tests/support/overlay_controls.hpp"

namespace vex {
namespace {

constexpr const char* kOpener = "MaterialPreviewTool/MaterialPreviewButton";

using testing::MiddleOf;
using testing::OverlayDrawn;

// What every road segment's surface wears, laid or pooled: the one name, or "mixed".
std::string RoadWears() {
  std::string worn;
  for (const RoadSegment* segment : FindObjectsOfType<RoadSegment>(true)) {
    for (const MeshRenderer* renderer :
         segment->GetGameObject().GetComponentsInChildren<MeshRenderer>(true)) {
      if (renderer->GetGameObject().GetName() != kRoadSurfaceName) continue;
      const std::string name = renderer->SharedMaterials().front()->Name();
      if (!worn.empty() && worn != name) return "mixed";
      worn = name;
    }
  }
  return worn;
}

// A tester in a driving scene of the debug build, reached from the launch screen as a player
// reaches it: the preview opens from its button on the HUD and is read off the overlay.
class MaterialPreviewTool : public testing::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ReturningPlayer();
    ASSERT_TRUE(LaunchToMenu());
    ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  }
  static std::string Caption() {
    for (const DebugDrawCommand& command : DebugOverlay::Commands()) {
      if (command.kind == DebugDrawCommand::Kind::Label && command.text.starts_with("Material: "))
        return command.text;
    }
    return "<none>";
  }
  ::testing::AssertionResult Press(std::string_view text) {
    const DebugDrawCommand* control = OverlayDrawn(text);
    if (!control) return ::testing::AssertionFailure() << "the overlay draws no " << text;
    testing::PressOverlay(*control);
    Step(2);
    return ::testing::AssertionSuccess();
  }
};

TEST_F(MaterialPreviewTool, StepsAndListsTheRoadPaintsOverEverySegment) {
  Step();
  EXPECT_EQ(Caption(), "<none>") << "the overlay waits for its button";
  EXPECT_EQ(TextAt(std::string(kOpener) + "/Label"), "MATERIALS");
  ASSERT_TRUE(Tap(kOpener));
  EXPECT_EQ(Caption(), "Material: Asphalt");
  EXPECT_EQ(TextAt(std::string(kOpener) + "/Label"), "CLOSE");

  ASSERT_TRUE(Press(">"));
  EXPECT_EQ(Caption(), "Material: Fresh asphalt");
  EXPECT_EQ(RoadWears(), "Fresh asphalt");
  // Back from the first wraps to the last, on from the last to the first.
  ASSERT_TRUE(Press("<"));
  ASSERT_TRUE(Press("<"));
  EXPECT_EQ(Caption(), "Material: Bus lane");
  EXPECT_EQ(RoadWears(), "Bus lane");
  ASSERT_TRUE(Press(">"));
  EXPECT_EQ(RoadWears(), "Asphalt");

  // Five paints: two down the left edge, three down the right; the steps give way to them.
  ASSERT_TRUE(Press("List"));
  EXPECT_EQ(OverlayDrawn(">"), nullptr);
  const float w = static_cast<float>(Screen::Width());
  const struct {
    const char* name;
    float x, y;
  } list[] = {{"Asphalt", 10, 10},
              {"Fresh asphalt", 10, 40},
              {"Worn asphalt", w - 120, 10},
              {"Concrete", w - 120, 40},
              {"Bus lane", w - 120, 70}};
  for (const auto& entry : list) {
    const DebugDrawCommand* button = OverlayDrawn(entry.name);
    ASSERT_NE(button, nullptr) << entry.name;
    EXPECT_EQ(button->kind, DebugDrawCommand::Kind::Button) << entry.name;
    EXPECT_FLOAT_EQ(button->rect.x, entry.x) << entry.name;
    EXPECT_FLOAT_EQ(button->rect.y, entry.y) << entry.name;
  }
  ASSERT_TRUE(Press("Concrete"));
  EXPECT_EQ(Caption(), "Material: Concrete");
  EXPECT_EQ(RoadWears(), "Concrete");
  // The road laid from now on comes out of the same pools.
  StepSeconds(20);
  EXPECT_EQ(RoadWears(), "Concrete");

  ASSERT_TRUE(Tap(kOpener));
  EXPECT_EQ(Caption(), "<none>");
  EXPECT_EQ(OverlayDrawn("List"), nullptr);
  EXPECT_EQ(TextAt(std::string(kOpener) + "/Label"), "MATERIALS");
}

// The preview in a window: what it puts on the road is what the window draws, and a press on
// its controls is its own, not also the HUD's button beneath.
class WindowMaterialPreview : public testing::WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    Random::Seed(3);
    Time::SetTimeScale(1.f);
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
    LevelCatalog::Instance().SetCurrentTimeOfDay(TimeOfDay::Morning);
    VexMainSelectControl::MarkControlChosen();
    ASSERT_TRUE(SceneManager::LoadSceneNow(2));
    run = CoreManager::Find();
    ASSERT_TRUE(run && runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  }
  // A click of the window's mouse on an overlay control, as SDL reports it.
  void Click(std::string_view text) {
    const DebugDrawCommand* control = OverlayDrawn(text);
    ASSERT_NE(control, nullptr) << text;
    const Vector2 at = MiddleOf(*control);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<int>(at.x);
      event.button.y = static_cast<int>(at.y);
      SDL_PushEvent(&event);
      runtime.Step();
    }
    runtime.Step();
  }
  CoreManager* run = nullptr;
};

TEST_F(WindowMaterialPreview, TheRoadTakesThePickedPaintAndTheHudBeneathHearsNothing) {
  ASSERT_TRUE(Tap("MaterialPreviewButton"));
  // The road ahead of the car, under the horizon and over the steering buttons (from the
  // bottom left).
  const Rect road{440, 235, 130, 30};
  const double asphalt = Draw().Brightness(road);
  Click("List");
  Click("Concrete");
  const double concrete = Draw().Brightness(road);
  EXPECT_GT(concrete, asphalt + 0.15) << "concrete is much lighter than the asphalt";
  // The step to the next paint sits over the HUD's pause button.
  Click("List");
  Click(">");
  EXPECT_EQ(RoadWears(), "Bus lane");
  const GameObject* pause = GameObject::Find("PausePanel");
  EXPECT_FALSE(pause && pause->IsActiveInHierarchy()) << "the press on the overlay paused the run";
  EXPECT_GT(Time::TimeScale(), 0.f);
}

}  // namespace
}  // namespace vex
