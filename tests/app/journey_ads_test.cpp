#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_vocabulary.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

using testing::Journey;
using namespace testing::screens;
using enum AdTransition;

using Counts = std::array<int, kAdTransitionCount>;

Counts Counted() {
  Counts counts{};
  for (int i = 0; i < kAdTransitionCount; ++i) {
    counts[static_cast<std::size_t>(i)] =
        AdAndAnalyticsManager::Instance->TransitionCounter(static_cast<AdTransition>(i));
  }
  return counts;
}

// The transitions counted since `before`, by name.
std::vector<std::string> CountedSince(const Counts& before) {
  const Counts now = Counted();
  std::vector<std::string> names;
  for (int i = 0; i < kAdTransitionCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    for (int n = before[at]; n < now[at]; ++n) {
      names.emplace_back(AdTransitionName(static_cast<AdTransition>(i)));
    }
  }
  return names;
}

// Every screen change the player makes is counted once, as the transition it is, towards the
// full-screen ads. With ads switched off nothing is shown and every count keeps counting.
class AdTransitions : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteServiceFile("remote_config.json", R"({"ads_enabled": "0"})");
    ReturningPlayer();
    ASSERT_TRUE(LaunchToMenu());
    ASSERT_NE(AdAndAnalyticsManager::Instance, nullptr);
  }

  struct Step {
    std::string tap;  // a path, or a name found in the loaded scenes
    std::vector<std::string> counted;
  };

  void Walk(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.tap);
      const Counts before = Counted();
      const std::string path =
          step.tap.find('/') == std::string::npos ? PathTo(step.tap) : step.tap;
      ASSERT_TRUE(Tap(path));
      Settle();
      EXPECT_EQ(CountedSince(before), step.counted);
    }
  }
};

TEST_F(AdTransitions, TheMenusScreenChangesCountTheirTransitions) {
  Walk({
      {"MenuCanvas/HomePanel/PlayButton", {"Home2Mode"}},
      {"MenuCanvas/ModeSelectPanel/CareerLevels", {"Mode2Track"}},
      {"MenuCanvas/LevelSelectPanel/Close", {"Track2Mode"}},
      {"MenuCanvas/ModeSelectPanel/Back", {"Mode2Home"}},
      {"SettingsButton", {"Home2Settings"}},
      {"MenuCanvas/SettingPanel/Close", {"Settings2Home"}},
      {"GarageButton", {"Home2Garage"}},
      {"RaceButton", {"Garage2Mode"}},
      {"MenuCanvas/ModeSelectPanel/Back", {"Mode2Garage"}},
      {"MenuCanvas/GaragePanel/Back", {"Garage2Home"}},
      {"MenuCanvas/HomePanel/PlayButton", {"Home2Mode"}},
      {"MenuCanvas/ModeSelectPanel/CareerMode", {}},
      {"MenuCanvas/DayNightSelectPanel/Morning", {}},
      {"MenuCanvas/SelectWayPanel/OneWay", {"CarSelect2Game"}},
  });
}

// Leaving a run from the pause panel counts as one transition, to a restart or to the menu.
TEST_F(AdTransitions, ThePausePanelsWayOutCounts) {
  for (const char* way : {"Restart", "Home"}) {
    ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
    Walk({{"DrivingHudCanvas/Pause", {}},
          {std::string("DrivingHudCanvas/PausePanel/") + way, {"PauseTo"}}});
  }
}

// A failed run counts its mode's transition to the results when the revive countdown runs out;
// leaving a career level's results counts whether it was won or lost.
TEST_F(AdTransitions, AFailedRunCountsItsModesTransition) {
  struct Case {
    GameMode mode;
    const char* counted;
  };
  for (const Case& c : {Case{GameMode::EndlessMode, "GameplayToEndless"},
                        Case{GameMode::TimedMode, "GameplayToTimeAttact"},
                        Case{GameMode::CarrierMode, "Play2Fail_Levels"}}) {
    SCOPED_TRACE(c.counted);
    ASSERT_TRUE(DriveNow(c.mode));
    StepSeconds(1.f);
    const Counts before = Counted();
    // An early career level revives its first crashes at once; the next crash fails.
    for (int crash = 0; crash < 4 && !Shows(kResults); ++crash) {
      Crash();
      ASSERT_TRUE(StepUntil([] { return Shows(kResults) || CoreManager::Find()->IsRacing(); }, 15.f,
                            "the results or a revive"));
      StepSeconds(2.f);
    }
    ASSERT_TRUE(Shows(kResults));
    EXPECT_EQ(CountedSince(before), std::vector<std::string>{c.counted});
  }
  Walk({{"DrivingHudCanvas/LevelCompletePanel/ResultButtons/ResultHome", {"Fail2other_Levels"}}});
}

// The results of an endless or a timed run show no ad at once: the way out of them is counted
// when the next screen has come, as its mode's transition.
TEST_F(AdTransitions, LeavingEndlessOrTimedResultsCountsOnArrival) {
  struct Case {
    GameMode mode;
    const char* counted;
  };
  for (const Case& c : {Case{GameMode::EndlessMode, "Result2other_Endless"},
                        Case{GameMode::TimedMode, "Result2other_TimeTrial"}}) {
    SCOPED_TRACE(c.counted);
    ASSERT_TRUE(DriveNow(c.mode));
    StepSeconds(1.f);
    Crash();
    ASSERT_TRUE(StepUntil([] { return Shows(kResults); }, 15.f, "the results"));
    const std::string home = "DrivingHudCanvas/LevelCompletePanel/ResultButtons/ResultHome";
    ASSERT_TRUE(StepUntil([&] { return Tappable(home); }, 10.f, "HOME"));
    const Counts before = Counted();
    ASSERT_TRUE(Tap(home));
    EXPECT_EQ(CountedSince(before), std::vector<std::string>{}) << "nothing yet on the results";
    ASSERT_TRUE(WaitForMenu());
    EXPECT_EQ(CountedSince(before), std::vector<std::string>{c.counted});
  }
}

// A won career level counts the transition to its results, and NEXT the one out of them.
TEST_F(AdTransitions, AWonLevelCountsItsWayToAndFromTheResults) {
  LevelDefinition* first = LevelDefinition::ByNumber(1);
  ASSERT_NE(first, nullptr);
  first->distance = 120;
  first->target = 1;
  const Counts before = Counted();
  ASSERT_TRUE(DriveNow(GameMode::CarrierMode));
  InputFeed::KeyDown(KeyCode::UpArrow);
  ASSERT_TRUE(StepUntil([] { return Shows(kResults); }, 60.f, "a win"));
  InputFeed::KeyUp(KeyCode::UpArrow);
  EXPECT_EQ(CountedSince(before), std::vector<std::string>{"Play2Win_Levels"});
  const std::string next = "DrivingHudCanvas/LevelCompletePanel/ResultButtons/ResultNext";
  ASSERT_TRUE(StepUntil([&] { return Tappable(next); }, 10.f, "NEXT"));
  Walk({{next, {"Win2others_Levels"}}});
}

}  // namespace
}  // namespace vex
