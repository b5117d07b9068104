#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/driving_ui/hud_tuning.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class GaugesTest : public testing::DrivingUiTest {
 protected:
  VEX_RmpControl* RevGauge(bool withNeedle) {
    GameObject* object = GameObject::Create("rev gauge");
    auto* gauge = object->AddComponent<VEX_RmpControl>();
    bar = GameObject::Create("bar")->AddComponent<Image>();
    gauge->fillImages.push_back(bar);
    if (withNeedle) gauge->needle = &GameObject::Create("needle")->GetTransform();
    return gauge;
  }
  Image* bar = nullptr;
};

// Halves go to the even neighbour in double precision: 43.75 × 1.2 = 52.5 shows 52.
TEST_F(GaugesTest, ShownFiguresRoundHalvesToEven) {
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
  gauge->minFill = 0.1f;
  runtime.Step();
  for (int i = 0; i < 10; ++i) {
    runtime.Step();
    gauge->Follow(3000.f);
  }
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
}

}  // namespace
}  // namespace vex
