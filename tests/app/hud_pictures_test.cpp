// The driving HUD as the player sees it in a window: gauges that follow the run, a layout whose
// parts do not run into each other with each passing notice shown in turn, one speed figure,
// and the pause panel over everything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/pop_up_ui.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

using testing::Picture;

Rect ScreenRect(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  if (!object) return {};
  const auto c = RectTransform::Of(*object)->GetWorldCorners();
  return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The HUD's accent colour, that its bars and gauges are lit with.
bool Lit(const Color& c) {
  return c.r < 0.25f && c.g > 0.75f && c.b > 0.6f;
}

class WindowHud : public testing::WindowSceneTest {
 protected:
  // A run of `mode` on the first scene, raced by the scripted driver until it is on.
  CoreManager* Race(GameMode mode) {
    Random::Seed(3);
    Time::SetTimeScale(1.f);
    LevelCatalog::Instance().SetCurrentMode(mode);
    LevelCatalog::Instance().SetCurrentTimeOfDay(TimeOfDay::Morning);
    VexMainSelectControl::MarkControlChosen();
    EXPECT_TRUE(SceneManager::LoadSceneNow(2));
    CoreManager* run = CoreManager::Find();
    EXPECT_TRUE(run && runtime.RunUntil([run] { return run->IsRacing(); }, 60 * 10));
    return run;
  }

  std::vector<std::string> Faults() { return LayoutFaultsNow({{"SpeedFill", "Speed"}}); }

  // The speed figure the player reads, and how much of the speed fill is lit.
  struct SpeedReading {
    int figure = 0;
    double lit = 0;
  };
  SpeedReading ReadSpeed() {
    const Picture picture = Draw();
    SpeedReading reading;
    if (const auto* text = GameObject::Find("Speed")->GetComponent<Text>()) {
      reading.figure = std::stoi(text->GetText());
    }
    reading.lit = picture.Share(ScreenRect("SpeedFill"), Lit);
    return reading;
  }
};

TEST_F(WindowHud, TheSpeedFillFollowsTheSpeedAndTheNitroGaugeEmptiesAsNitroIsUsed) {
  Race(GameMode::EndlessMode);
  runtime.RunFrames(30);
  const Rect gauge = ScreenRect("NitroGauge");
  const SpeedReading slow = ReadSpeed();
  const double full = Draw().Share(gauge, Lit);
  // The boost empties the gauge and speeds the car up.
  ASSERT_TRUE(Tap("NitroButton"));
  runtime.RunFrames(90);
  const double used = Draw().Share(gauge, Lit);
  const SpeedReading fast = ReadSpeed();
  EXPECT_GT(full, 0.9);
  EXPECT_LT(used, full - 0.1) << "the gauge empties while the car boosts";
  ASSERT_GT(slow.figure, 10);
  ASSERT_GT(fast.figure, slow.figure * 1.3);
  EXPECT_LT(fast.lit, 0.97) << "the fill is not drawn whole";
  EXPECT_NEAR(slow.lit / fast.lit, static_cast<double>(slow.figure) / fast.figure, 0.12)
      << "the lit share grows with the figure: " << slow.lit << " at " << slow.figure << ", "
      << fast.lit << " at " << fast.figure;
}

// The lasting parts of the HUD lie apart, and so does each notice that passes over them, shown
// one at a time where it comes to rest.
TEST_F(WindowHud, TheHudAndEachOfItsNoticesKeepApart) {
  Race(GameMode::EndlessMode);
  runtime.RunFrames(120);
  Draw();
  for (const auto& fault : Faults()) ADD_FAILURE() << "racing: " << fault;

  const auto check = [this](const std::string& notice) {
    Draw();
    for (const auto& fault : Faults()) {
      if (fault.find(notice) != std::string::npos) ADD_FAILURE() << notice << ": " << fault;
    }
  };
  // The notices that slide in come to rest at x 0; the others are shown where they stand.
  const auto bring = [](const std::string& name, bool shown) {
    GameObject* object = nullptr;
    for (RectTransform* rect : FindObjectsOfType<RectTransform>(true)) {
      if (rect->GetGameObject().GetName() == name) object = &rect->GetGameObject();
    }
    ASSERT_NE(object, nullptr) << name;
    for (Transform* t = &object->GetTransform(); t; t = t->GetParent()) {
      if (shown) t->GetGameObject().SetActive(true);
    }
    object->SetActive(shown);
    if (auto* group = object->GetComponent<CanvasGroup>()) group->SetAlpha(shown ? 1.f : 0.f);
  };
  for (PopUpUI* popUp : FindObjectsOfType<PopUpUI>()) {
    popUp->ShowValue(12.5f);
    popUp->Slide(true);
    runtime.RunFrames(40);
    check(popUp->GetGameObject().GetName());
    popUp->Slide(false);
    runtime.RunFrames(40);
  }
  ASSERT_TRUE(Tap("Camera"));
  check("ViewChanged");
  runtime.RunFrames(90);
  ASSERT_TRUE(Tap("Camera"));  // back from the driver's seat for the next checks
  runtime.RunFrames(90);
  for (const std::string slide :
       {"ObjectiveBanner", "CheckpointReached", "NitroHint", "ComboPanel"}) {
    bring(slide, true);
    RectTransform& rect = *RectTransform::Of(*GameObject::Find(slide));
    rect.SetAnchoredPosition({0.f, rect.AnchoredPosition().y});
    check(slide);
    bring(slide, false);
  }
  for (const std::string callout : {"Callout0", "Callout1", "Callout2"}) {
    bring(callout, true);
    GameObject::Find(callout)->GetComponent<Text>()->SetText("GREAT OVERTAKE");
    check(callout);
    bring(callout, false);
  }
}

// One speed figure on the screen, with its unit, from outside the car and from the driver's seat.
TEST_F(WindowHud, TheSpeedIsShownOnceWithItsUnitInEveryView) {
  Race(GameMode::EndlessMode);
  for (int view = 0; view < 4; ++view) {
    runtime.RunFrames(30);
    Draw();
    int figures = 0, units = 0;
    for (const auto& element : testing::VisibleElements(font)) {
      if (!element.text) continue;
      const std::string& name = element.name;
      figures += name.ends_with("/Speed") || name.ends_with("InsideSpeed") ? 1 : 0;
      units += name.ends_with("SpeedUnit") ? 1 : 0;
    }
    EXPECT_LE(figures, 1) << "view " << view;
    EXPECT_EQ(units, 1) << "view " << view;
    ASSERT_TRUE(Tap("Camera"));
  }
}

// The shown checkpoint bars, whichever objective display holds them.
std::vector<GameObject*> ShownCheckpointBars() {
  std::vector<GameObject*> bars;
  for (RectTransform* rect : FindObjectsOfType<RectTransform>()) {
    GameObject& object = rect->GetGameObject();
    if (object.GetName() == "CheckpointBar" && object.IsActiveInHierarchy())
      bars.push_back(&object);
  }
  return bars;
}

// A career level's objective is shown by one display at a time, the one told the run's progress:
// the compact one beside the score from outside the car, the full one from the driver's seat.
// Its checkpoint bar lights up as the car drives on and its time is written.
TEST_F(WindowHud, OneObjectiveDisplayShowsTheRunAndItsCheckpointBarFillsWithTheDistance) {
  Race(GameMode::CarrierMode);
  const IPlayerCar& car = *CoreManager::Find()->Car();
  ASSERT_LE(car.GetCameraView(), 2) << "a run starts outside the car";
  for (int view = 0; view < 2; ++view) {
    runtime.RunFrames(30);
    const auto bars = ShownCheckpointBars();
    ASSERT_EQ(bars.size(), 1u) << "view " << view;
    const Rect fill = testing::ScreenRect(
        *RectTransform::Of(bars[0]->GetTransform().Find("ProgressFill")->GetGameObject()));
    const double before = Draw().Share(fill, Lit);
    runtime.RunFrames(360);
    const double after = Draw().Share(fill, Lit);
    EXPECT_GT(after, before + 0.03) << "view " << view;
    int times = 0;  // texts that are written only
    for (const auto& element : testing::VisibleElements(font))
      times += element.name.ends_with("PanelTime") ? 1 : 0;
    EXPECT_EQ(times, view == 0 ? 1 : 0) << "the time left, beside the bar outside the car";
    // From outside the car to the driver's seat.
    while (car.GetCameraView() != 3) ASSERT_TRUE(Tap("Camera"));
  }
}

// The end screens over the HUD: the continue offer after a crash, then the results.
TEST_F(WindowHud, TheContinueOfferAndTheResultsKeepTheirPartsApart) {
  CoreManager* run = Race(GameMode::EndlessMode);
  runtime.RunFrames(60);
  run->Car()->Collided().Raise(Vector3::Zero(), {}, true);
  ASSERT_TRUE(runtime.RunUntil([] { return GameObject::Find("ContinuePanel") != nullptr; }, 180));
  runtime.RunFrames(60);
  Draw();
  const auto faults = [this] {
    return LayoutFaultsNow({{"SpeedFill", "Speed"}, {"TitleShadow", "Title"}});
  };
  for (const auto& fault : faults()) ADD_FAILURE() << "continue offer: " << fault;
  runtime.RunSeconds(2.2f);
  ASSERT_TRUE(Tap("NoThanks"));
  ASSERT_TRUE(runtime.RunUntil([] { return GameObject::Find("StandardResult") != nullptr; }, 300));
  runtime.RunSeconds(2.f);
  Draw();
  for (const auto& fault : faults()) ADD_FAILURE() << "results: " << fault;
}

TEST_F(WindowHud, ThePausePanelIsDrawnOverTheWholeHud) {
  Race(GameMode::CarrierMode);
  runtime.RunFrames(60);
  ASSERT_TRUE(Tap("Pause"));
  runtime.RunFrames(60);
  Draw();
  const auto elements = testing::VisibleElements(font);
  const auto first = std::ranges::find_if(
      elements, [](const auto& e) { return e.name.find("/PausePanel/") != std::string::npos; });
  ASSERT_NE(first, elements.end());
  for (auto e = first; e != elements.end(); ++e) {
    EXPECT_NE(e->name.find("/PausePanel/"), std::string::npos) << e->name << " over the pause";
  }
  for (const auto& fault : Faults()) ADD_FAILURE() << "paused: " << fault;
  // Each settings page of the pause keeps its parts apart too.
  for (const char* tab : {"ControlTab", "AdvancedTab", "GeneralTab"}) {
    ASSERT_TRUE(Tap(tab));
    runtime.RunFrames(60);
    Draw();
    for (const auto& fault : Faults()) ADD_FAILURE() << tab << ": " << fault;
  }
}

}  // namespace
}  // namespace vex
