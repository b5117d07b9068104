/*
 * Checks the driving screen's gauges, unit labels and self-hiding notice by feeding them values
 * and reading back texts, fill amounts and needle angles. Values reach a widget by a direct call
 * such as Show or Follow, through a value channel, or by a settings event. Gauges that move at a
 * limited rate need the runtime stepped between values, since each step supplies the frame time
 * they move by. The store and the time scale are reached through static calls, so tests set them
 * before the widget needs them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/analog_gauge.hpp"
#include "game/driving_ui/hud_channels.hpp"
#include "game/driving_ui/hud_tuning.hpp"
#include "game/driving_ui/output_n.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/driving_ui/ui_km_button.hpp"
#include "game/menus/settings_events.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class GaugesTest : public testing::DrivingUiTest {
 protected:
  // Builds a rev gauge with one fill bar and, on request, a needle. Having a needle matters beyond
  // drawing, because SetTopValue leaves a needled gauge's maximum alone.
  VEX_RmpControl* RevGauge(bool withNeedle) {
    GameObject* object = GameObject::Create("rev gauge");
    auto* gauge = object->AddComponent<VEX_RmpControl>();
    bar = GameObject::Create("bar")->AddComponent<Image>();
    gauge->fillImages.push_back(bar);
    if (withNeedle) gauge->needle = &GameObject::Create("needle")->GetTransform();
    return gauge;
  }
  // Belongs to the gauge built last, as each RevGauge call replaces it.
  Image* bar = nullptr;
};

// Halves go to the even neighbour in double precision: 43.75 × 1.2 = 52.5 shows 52.
TEST_F(GaugesTest, ShownFiguresRoundHalvesToEven) {
  // 41.25 × 1.2 = 49.5 goes up to 50 while 52.5 goes down to 52, so neither truncating (49) nor
  // rounding halves up (53) passes. The negative row shows the same rule below zero.
  const std::pair<float, int> cases[] = {
      {43.75f, 52}, {41.25f, 50}, {0.f, 0}, {100.f, 120}, {-43.75f, -52}};
  for (const auto& [value, shown] : cases) {
    EXPECT_EQ(HudTuning::DisplayFigure(value), shown) << value;
  }
}

TEST_F(GaugesTest, TheSpeedometerShowsKilometresOrMilesAgainstItsFullScale) {
  KeyValueStore::Instance().SetFloat(Texts::Get(DrivingUiTexts::kSpeedometerScaleKey), 200.f);
  auto* speedometer = GameObject::Create("speedometer")->AddComponent<SpeedDisplay>();
  speedometer->speedText = GameObject::Create("speed")->AddComponent<Text>();
  speedometer->needle = &GameObject::Create("needle")->GetTransform();
  speedometer->fillImage = GameObject::Create("fill")->AddComponent<Image>();
  runtime.Step();
  EXPECT_EQ(SpeedDisplay::Instance(), speedometer);
  speedometer->Show(0.f, "1");
  EXPECT_NEAR(speedometer->needle->GetLocalEulerAngles().z, 0.f, 1e-3f);
  speedometer->Show(100.f, "3");
  EXPECT_EQ(speedometer->speedText->GetText(), "120");
  // The fill uses the value passed in, not the figure shown: 100 / 200 = 0.5, whereas the shown
  // 120 would give 0.6.
  EXPECT_FLOAT_EQ(speedometer->fillImage->FillAmount(), 0.5f);
  speedometer->Show(100.f / HudTuning::kilometresPerMile, "3");  // the hub's miles
  EXPECT_EQ(speedometer->speedText->GetText(), "75");

  // A zero full scale leaves the speedometer as it is.
  KeyValueStore::Instance().SetFloat(Texts::Get(DrivingUiTexts::kSpeedometerScaleKey), 0.f);
  auto* still = GameObject::Create("still")->AddComponent<SpeedDisplay>();
  still->speedText = GameObject::Create("speed")->AddComponent<Text>();
  runtime.Step();
  still->Show(100.f, "3");
  EXPECT_EQ(still->speedText->GetText(), "");
}

TEST_F(GaugesTest, TheRevGaugeFollowsAtItsRateInRealTime) {
  VEX_RmpControl* gauge = RevGauge(true);
  gauge->maxValue = 8000.f;
  runtime.Step();
  gauge->maxValue = 8000.f;
  // 7000 revs at 8000 × 1.2 per second take about 0.73 s of real time.
  int frames = 0;
  // Each frame may add 8000 × 1.2 × 0.02 = 192 revs, so 7000 is reached in frame 37, at 0.74 s.
  // The limit of 200 frames ends the loop if the gauge stops short.
  while (gauge->ShownValue() < 7000.f && frames < 200) {
    runtime.Step();
    gauge->Follow(7000.f);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 7000.f / (8000.f * 1.2f), kFrame);
}

TEST_F(GaugesTest, OnlyABarGaugeTakesANewTopValue) {
  VEX_RmpControl* needled = RevGauge(true);
  VEX_RmpControl* bars = RevGauge(false);
  runtime.Step();
  needled->SetTopValue(9000.f, 0, 0, 0, 0);
  bars->SetTopValue(9000.f, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(needled->maxValue, 105.f);
  EXPECT_FLOAT_EQ(bars->maxValue, 9000.f);
  // A hundred frames are two seconds, ample for the bar to settle at 4500 / 9000 = 0.5.
  for (int i = 0; i < 100; ++i) {
    runtime.Step();
    bars->Follow(4500.f);
  }
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
}

TEST_F(GaugesTest, AGaugeWithAnEmptyRangeShowsItsMinimum) {
  VEX_RmpControl* gauge = RevGauge(false);
  gauge->minValue = 0.f;
  gauge->maxValue = 0.f;
  // A minimum fill other than zero tells the fallback apart from a bar that is merely empty. With
  // both ends of the range at 0, dividing by the range would give no usable fraction.
  gauge->minFill = 0.1f;
  runtime.Step();
  for (int i = 0; i < 10; ++i) {
    runtime.Step();
    gauge->Follow(3000.f);
  }
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
}

// The dial on the revs channel: the first value after enabling is taken at once, later ones
// at most MaxSpeed per second of game time; the needle turns about its vertical axis.
TEST_F(GaugesTest, TheAnalogDialFollowsItsChannelAtItsRate) {
  GameObject* face = GameObject::Create("dial");
  auto* dial = face->AddComponent<VEX_AnalogGauge>();
  dial->needle = &GameObject::Create("needle")->GetTransform();
  dial->maxValue = 8000.f;
  dial->minAngle = 0.f;
  dial->maxAngle = -240.f;
  auto* receiver = face->AddComponent<OutputN>();
  // The receiver sits on the dial's own object and finds its target by these names, so they are
  // filled in before the step after which it must be bound.
  receiver->channel = HudChannel::ZERO;
  receiver->componentName = "VEX_AnalogGauge";
  receiver->PropertyName = "Value";
  runtime.Step();
  ASSERT_TRUE(receiver->IsBound());

  HudChannels::GetOrCreate().PublishFloat(HudChannel::ZERO, 4000.f);
  EXPECT_FLOAT_EQ(dial->ShownValue(), 4000.f);
  // 4000 is half of 8000, so the needle stands at half of -240, which is -120. Adding 360 and
  // taking the remainder turns that into 240, whichever way the engine reports the angle.
  EXPECT_NEAR(std::fmod(dial->needle->GetLocalEulerAngles().y + 360.f, 360.f), 240.f, 0.01f);
  runtime.Step();
  HudChannels::GetOrCreate().PublishFloat(HudChannel::ZERO, 8000.f);
  // One frame at 9000 a second allows 9000 × 0.02 = 180, so the dial shows about 4180 although
  // 8000 was published.
  EXPECT_NEAR(dial->ShownValue(), 4000.f + 9000.f * kFrame, 0.5f);
  // Values beyond the range are clamped.
  face->SetActive(false);
  // Switching the object off and on makes the next value count as a first one again. Without it
  // the dial would creep by 180 and the clamp at 8000 would not show.
  face->SetActive(true);
  HudChannels::GetOrCreate().PublishFloat(HudChannel::ZERO, 20000.f);
  EXPECT_FLOAT_EQ(dial->ShownValue(), 8000.f);
}

TEST_F(GaugesTest, UnitLabelsFollowTheUnitsSetting) {
  struct Case {
    bool speedUnits;
    int units;
    const char* shown;
  };
  const Case cases[] = {{true, 0, "KM/H"}, {true, 1, "MPH"}, {false, 0, "KM"}, {false, 1, "MI"}};
  for (const Case& c : cases) {
    // Starting from units 0 makes the rows with units 1 depend on the event, since the label must
    // change after it was set up.
    PlayerProgress::Instance().SetUnits(0);
    auto* label = GameObject::Create("unit")->AddComponent<UIKMButton>();
    label->unitText = GameObject::Create("unit text")->AddComponent<Text>();
    label->variant = c.speedUnits;
    runtime.Step();
    PlayerProgress::Instance().SetUnits(c.units);
    SettingsEvents::unitsChanged.Raise();
    EXPECT_EQ(label->unitText->GetText(), c.shown);
    GameObject::Destroy(&label->GetGameObject());
    runtime.Step();
  }
  // A destroyed label has left the event.
  SettingsEvents::unitsChanged.Raise();
}

// The notice hides itself one real second after each showing, even in a paused run.
TEST_F(GaugesTest, ANoticeHidesItselfASecondAfterEachShowing) {
  GameObject* notice = GameObject::Create("notice");
  notice->AddComponent<AutoHide>();
  // At this scale 55 frames add almost nothing to game time, so a notice that counted game time
  // would stay up.
  Time::SetTimeScale(0.00001f);
  for (int showing = 0; showing < 2; ++showing) {
    notice->SetActive(true);
    // 45 frames are 0.9 s, just short of the limit, and the 10 after them bring it to 1.1 s. The
    // second showing proves that the count starts afresh.
    for (int i = 0; i < 45; ++i) runtime.Step();
    EXPECT_TRUE(notice->IsActiveSelf()) << showing;
    for (int i = 0; i < 10; ++i) runtime.Step();
    EXPECT_FALSE(notice->IsActiveSelf()) << showing;
  }
  // The time scale is global, so it is put back for whatever runs next in the process.
  Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace vex
