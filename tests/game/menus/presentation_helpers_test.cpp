/*
 * Runs the small menu and dashboard helpers on a simulated clock and reads back what they show:
 * the frame-rate window, the console silencer, the dashboard speed text, the show/hide group and
 * the quality buttons. A test builds its objects in code, sets their fields, and then advances the
 * fixture's runtime, because added components take effect when frames run and moves need time to
 * finish. Static rules such as ColorFor and ShownButtons are checked directly, with no frame at
 * all. Log, Time, Screen and Device are process-wide state, so a change to them reaches beyond the
 * object under test.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/device.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/menus/frame_rate_overlay.hpp"
#include "game/menus/log_silencer.hpp"
#include "game/menus/quality_button_filter.hpp"
#include "game/menus/show_hide_ui.hpp"
#include "game/menus/speed_text_mirror.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class PresentationHelpersTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    Screen::SetResolution(1920, 1080);
  }
  FrameRateOverlay& Overlay() {
    return *GameObject::Create("FrameRate")->AddComponent<FrameRateOverlay>();
  }

  // Frames last exactly 0.02 s, which is where the expected readings of 50 come from: 0.6 s is 30
  // frames, and 30 / 0.6 = 50. Changing the frame time changes the expected labels below.
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 50.f}};
};

TEST_F(PresentationHelpersTest, TheFrameRateWaitsForItsFirstFramesThenShowsTheAverage) {
  FrameRateOverlay& overlay = Overlay();
  runtime.Step();
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  // The first pass runs before any frame is counted: no reading, rather than 0 / 0.
  EXPECT_EQ(overlay.LabelText(), "");
  ASSERT_NE(overlay.Window(), nullptr) << "drawn from the first frame";
  runtime.RunSeconds(0.6f);
  EXPECT_EQ(overlay.LabelText(), "50.0 FPS");
  EXPECT_EQ(overlay.TextColor(), (Color{0, 1, 0, 1}));

  // Frozen frames have no scaled time: they still count at their real rate.
  Time::SetTimeScale(0);
  runtime.RunSeconds(0.3f);
  Time::SetTimeScale(1);
  // The clock runs on for another 0.6 s at normal scale before the label is read, so the text
  // compared is one written after the 15 frozen frames.
  runtime.RunSeconds(0.6f);
  EXPECT_EQ(overlay.LabelText(), "50.0 FPS");
}

TEST_F(PresentationHelpersTest, TheColourFollowsTheRateAndTheDecimalsAreKeptInRange) {
  // The bounds are inclusive: 30 is already green and 10 has a colour of its own, while 29.9 and
  // 10.1 are both red.
  EXPECT_EQ(FrameRateOverlay::ColorFor(30), (Color{0, 1, 0, 1}));
  EXPECT_EQ(FrameRateOverlay::ColorFor(10), (Color{1, 235.f / 255.f, 4.f / 255.f, 1}));
  EXPECT_EQ(FrameRateOverlay::ColorFor(29.9f), (Color{1, 0, 0, 1}));
  EXPECT_EQ(FrameRateOverlay::ColorFor(10.1f), (Color{1, 0, 0, 1}));

  FrameRateOverlay& overlay = Overlay();
  // The number of decimals is limited to 0 through 10 when the label is built: -3 prints as 0
  // decimals and 12 as 10. The label is read after half a second or more, once it has been rebuilt
  // with the new setting.
  overlay.decimals = -3;
  runtime.RunSeconds(0.6f);
  EXPECT_EQ(overlay.LabelText(), "50 FPS");
  overlay.decimals = 12;
  runtime.RunSeconds(0.5f);
  EXPECT_EQ(overlay.LabelText(), "50.0000000000 FPS");
}

TEST_F(PresentationHelpersTest, TheFrameRateWindowIsDraggedAroundTheScreenAndSurvivesLoads) {
  SceneManager::Register(0, "A", [](Scene&) {});
  SceneManager::Register(1, "B", [](Scene&) {});
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  FrameRateOverlay& overlay = Overlay();
  runtime.Step();
  PointerEventData drag;
  // The pointer's y grows upwards, and so does the anchored position. The window starts 10 in from
  // the left and 10 down, so it lands at 10 + 200 = 210 and -10 - 100 = -110.
  drag.delta = {200, -100};  // right and down
  overlay.OnDrag(drag);
  runtime.Step();
  EXPECT_EQ(overlay.Window()->AnchoredPosition(), (Vector2{210, -110}));
  drag.delta = {-5000, 5000};
  overlay.OnDrag(drag);
  // OnDrag moves and clamps windowRect during the call, so it is read without a step; the drawn
  // window above is read after one.
  EXPECT_EQ(overlay.windowRect.Position(), (Vector2{0, 0})) << "kept on the screen";
  overlay.draggable = false;
  drag.delta = {100, 0};
  overlay.OnDrag(drag);
  EXPECT_EQ(overlay.windowRect.x, 0);

  // Scene 1 replaces scene 0, yet the overlay created in scene 0 is still read through the same
  // reference afterwards.
  ASSERT_TRUE(SceneManager::LoadSceneNow(1));
  runtime.Step();
  EXPECT_EQ(overlay.windowRect.width, 150) << "still there after the load";
}

TEST_F(PresentationHelpersTest, TheLogSilencerQuietsTheConsole) {
  GameObject::Create("Quiet")->AddComponent<LogSilencer>();
  EXPECT_FALSE(Log::IsSilenced());
  // Adding the component changes nothing yet; the silencer acts when the first frame runs.
  runtime.Step();
  EXPECT_TRUE(Log::IsSilenced());
  // The switch is static and outlives this test's objects, so it is put back by hand to keep later
  // tests from running silenced.
  Log::SetSilenced(false);
}

TEST_F(PresentationHelpersTest, TheDashboardTextMirrorsTheSpeedometer) {
  GameObject* text = GameObject::Create("Dashboard");
  auto* mesh = text->AddComponent<TextMesh>();
  text->AddComponent<SpeedTextMirror>();
  runtime.Step();
  EXPECT_EQ(mesh->GetText(), "") << "no speedometer yet";
  // The speedometer is created after the mirror has already run a frame, so the mirror has to pick
  // it up later and not just at its start.
  auto* speedometer = GameObject::Create("Speedometer")->AddComponent<SpeedDisplay>();
  runtime.Step();
  speedometer->Show(88.4f, "3");
  runtime.Step();
  // The text is compared with the speedometer's own whole number, so the rounding of 88.4 stays
  // the speedometer's business. The check against "0" rules out a match between two untouched
  // zeros.
  EXPECT_EQ(mesh->GetText(), std::to_string(speedometer->ShownSpeed()));
  EXPECT_NE(mesh->GetText(), "0");
}

TEST_F(PresentationHelpersTest, ShowHideMovesTheGroupOutAndBack) {
  GameObject* canvas = GameObject::Create("Canvas");
  auto* group = GameObject::Create("Group")->AddComponent<ShowHideUI>();
  std::array<RectTransform*, 3> rects{};
  for (std::size_t i = 0; i < rects.size(); ++i) {
    rects[i] = &RectTransform::Require(*GameObject::Create("E", &canvas->GetTransform()));
    group->uiRects.emplace_back(rects[i]);
  }
  // The three lists are matched by index. An entry is the shown position on the axis chosen by
  // isX, and hiding moves to its negative: 120 on x hides at -120, -80 on y hides at 80. The first
  // element is special when shown, as it goes to kFirstY and not to its 50.
  group->uiPosList = {50, 120, -80};
  group->isX = {false, true, false};
  group->showHideUI = GameObject::Create("Hide");
  group->backButton = GameObject::Create("Back");

  group->HideUI();
  runtime.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(rects[0]->AnchoredPosition().y, -50) << "the first one too";
  EXPECT_FLOAT_EQ(rects[1]->AnchoredPosition().x, -120);
  EXPECT_FLOAT_EQ(rects[2]->AnchoredPosition().y, 80);
  EXPECT_TRUE(group->backButton->IsActiveSelf());
  EXPECT_FALSE(group->showHideUI->IsActiveSelf());

  group->ShowUI();
  runtime.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(rects[0]->AnchoredPosition().y, ShowHideUI::kFirstY) << "no garage banner";
  EXPECT_FLOAT_EQ(rects[1]->AnchoredPosition().x, 120);
  EXPECT_FLOAT_EQ(rects[2]->AnchoredPosition().y, -80);
  EXPECT_FALSE(group->backButton->IsActiveSelf());
  EXPECT_TRUE(group->showHideUI->IsActiveSelf());

  // The list is now one shorter than the others, so the third element has no axis. It keeps its
  // shown -80, where a normal hide would have taken it to 80.
  group->isX.pop_back();  // an element without its axis stays where it is
  group->HideUI();
  runtime.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(rects[2]->AnchoredPosition().y, -80);
}

TEST_F(PresentationHelpersTest, TheQualityButtonsSuitTheMemory) {
  using Shown = std::array<bool, QualityButtonFilter::kButtons>;
  // Both limits belong to the lower group: 4000 is still the smallest group and 6100 still the
  // middle one, so the values are tested in pairs on either side of each limit.
  EXPECT_EQ(QualityButtonFilter::ShownButtons(4000),
            (Shown{false, true, false, true, true, false}));
  EXPECT_EQ(QualityButtonFilter::ShownButtons(4001),
            (Shown{true, false, false, true, false, true}));
  EXPECT_EQ(QualityButtonFilter::ShownButtons(6100),
            (Shown{true, false, false, true, false, true}));
  EXPECT_EQ(QualityButtonFilter::ShownButtons(6101),
            (Shown{true, false, true, false, true, false}));

  Device::SetSystemMemorySize(4001);
  auto* filter = GameObject::Create("Filter")->AddComponent<QualityButtonFilter>();
  // The reference matters: the filter's own slots are filled, not copies of them.
  for (auto& button : filter->buttons) button = GameObject::Create("B");
  filter->extraPanel = GameObject::Create("Extra");
  runtime.Step();
  EXPECT_FALSE(filter->extraPanel->IsActiveSelf());
  for (std::size_t i = 0; i < filter->buttons.size(); ++i) {
    EXPECT_EQ(filter->buttons[i]->IsActiveSelf(), QualityButtonFilter::ShownButtons(4001)[i]) << i;
  }
}

}  // namespace
}  // namespace vex
