#include <gtest/gtest.h>

#include <vector>

#include "game/prefabs/traffic_templates.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_car_lights.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class TrafficLightsTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterTrafficTemplates();
  }

  TrafficCarLights& MakeCar() {
    GameObject* car = Instantiate(Texts::Get(RaceTexts::TrafficTemplateKey(8)));
    runtime.Step();
    return *car->GetComponent<TrafficCarLights>();
  }

  // The lit state of the left lamps, one sample per tenth of a second, taken between frames
  // that end a phase.
  std::vector<bool> SampleLeft(TrafficCarLights& lights, int samples) {
    std::vector<bool> lit;
    runtime.RunFrames(3);
    for (int i = 0; i < samples; ++i) {
      lit.push_back(lights.LeftLit());
      runtime.RunFrames(6);
    }
    return lit;
  }

  Runtime runtime;
};

TEST_F(TrafficLightsTest, IndicatorsBlinkSixTenthsOnAndOffAndARestartKeepsOneCycle) {
  TrafficCarLights& lights = MakeCar();
  lights.SetLeftIndicator(true);
  const std::vector<bool> expected{true,  true,  true,  true,  true,  true, false,
                                   false, false, false, false, false, true};
  EXPECT_EQ(SampleLeft(lights, 13), expected);
  // Off and on again within one cycle: the earlier cycle's pending steps must not interleave.
  lights.SetLeftIndicator(false);
  runtime.RunFrames(12);
  lights.SetLeftIndicator(true);
  EXPECT_EQ(SampleLeft(lights, 13), expected);
}

TEST_F(TrafficLightsTest, AHazardLightsBothSidesAndAnIndicatorCancelsTheOtherOne) {
  TrafficCarLights& lights = MakeCar();
  lights.SetRightIndicator(true);
  lights.SetLeftIndicator(true);
  runtime.RunFrames(75);  // the requests are read at the start of the next on-phase
  EXPECT_TRUE(lights.LeftLit());
  EXPECT_FALSE(lights.RightLit()) << "the right request went off";
  lights.SetLeftIndicator(false);
  lights.SetHazard(true);
  runtime.RunFrames(80);  // into a fresh on-phase
  EXPECT_EQ(lights.LeftLit(), lights.RightLit());
}

TEST_F(TrafficLightsTest, HeadlightsComeOnAtResetOnlyAfterTheMorning) {
  for (TimeOfDay time : {TimeOfDay::Morning, TimeOfDay::Evening, TimeOfDay::Midnight}) {
    LevelCatalog::Instance().SetCurrentTimeOfDay(time);
    TrafficCarLights& lights = MakeCar();
    EXPECT_EQ(lights.AreHeadlightsOn(), time != TimeOfDay::Morning) << static_cast<int>(time);
  }
}

}  // namespace
}  // namespace vex
