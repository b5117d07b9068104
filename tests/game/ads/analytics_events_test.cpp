/*
 * Checks what the hub's static report calls write to the analytics log, where the "main" service
 * keeps events and the "progression" service keeps progression and resource records. Most reports
 * need the remote values, so the tests start the hub and then clear the log before they send their
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/analytics_log.hpp"
#include "engine/services/progression_analytics.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_texts.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

using Hub = AdAndAnalyticsManager;

class AnalyticsEventsTest : public AdsFixture {
 protected:
  static std::vector<AnalyticsRecord> Main(std::string_view kind) {
    return AnalyticsLog::Find("main", kind);
  }
  static std::vector<AnalyticsRecord> Progression() {
    return AnalyticsLog::Find("progression", "progression");
  }
};

TEST_F(AnalyticsEventsTest, NothingIsSentBeforeTheRemoteValuesAreActivatedButAdReports) {
  Hub::LevelStart("CarrierMode", "L3", "Car2");
  Hub::EarnVirtualCurrency("Coin", 50, "reward", "level");
  Hub::LogButtonEvent("play");
  Hub::LogAdLoaded(AdFormat::Rewarded, "unit", "Default");
  // Four reports were made without a started hub, and the ad report is the one that got through.
  ASSERT_EQ(Main("event").size(), 1u);
  EXPECT_EQ(Main("event")[0].name, "Rewarded_loaded");
  EXPECT_TRUE(Progression().empty());
}

TEST_F(AnalyticsEventsTest, LevelReportsCarryTheirTextsInTheirOrder) {
  StartedHub();
  AnalyticsLog::ClearMemory();
  Hub::LevelStart("CarrierMode", "L3", "Car2");
  Hub::LevelComplete("CarrierMode", "L3", 2, 400);
  Hub::LevelFail("TimedMode", "M1", 5, 0);
  const auto events = Main("event");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "level_start");
  // The dump lists the keys alphabetically, as nlohmann::json stores objects by default, not in
  // the order of the arguments.
  EXPECT_EQ(events[0].fields.dump(), R"({"car":"Car2","level_name":"L3","mode":"CarrierMode"})");
  EXPECT_EQ(events[1].name, "level_end");
  // LevelComplete is not given this name: the hub remembers "Car2" from LevelStart, so the order
  // of the calls matters.
  EXPECT_EQ(events[1].fields["car"], "Car2");
  EXPECT_EQ(events[1].fields["reward"], 400);
  EXPECT_EQ(events[2].name, "level_fail");
  const auto progression = Progression();
  ASSERT_EQ(progression.size(), 3u);
  EXPECT_EQ(progression[0].name, ProgressionStatusName(ProgressionStatus::Start));
  EXPECT_EQ(progression[0].fields["progression"], (nlohmann::json{"CarrierMode", "Car2", "L3"}));
  // A completed level is reported as one joined text, where the start had three separate ones. The
  // 2 and the 400 passed to LevelComplete become car2 and reward400.
  EXPECT_EQ(progression[1].fields["progression"],
            (nlohmann::json{"CarrierMode_L3_car2_reward400"}));
  EXPECT_EQ(progression[2].name, ProgressionStatusName(ProgressionStatus::Fail));
}

TEST_F(AnalyticsEventsTest, PlayedDaysPickTheirBucketAndAlwaysReachTheSecondService) {
  StartedHub();
  KeyValueStore::Instance().SetInt(AdTexts::kPlayedLevel, 7);
  AnalyticsLog::ClearMemory();
  // The values sit on the bucket edges: 30 and 7 have their own names, 6 and 1 share
  // played_first_days, and 0 is day zero. A count of -1 gives no main event, hence five names but
  // six progression records.
  for (int days : {30, 7, 6, 1, 0, -1}) Hub::Total_played_days(days);
  std::vector<std::string> names;
  for (const AnalyticsRecord& event : Main("event")) names.push_back(event.name);
  EXPECT_EQ(names, (std::vector<std::string>{"played_30_days", "played_7_days", "played_first_days",
                                             "played_first_days", "played_day_zero"}));
  // The level is not an argument; it is read from the stored value set above.
  EXPECT_EQ(Main("event")[0].fields["level"], 7);
  EXPECT_EQ(Progression().size(), 6u);
}

TEST_F(AnalyticsEventsTest, CurrencyReportsGoToBothServices) {
  StartedHub();
  AnalyticsLog::ClearMemory();
  Hub::SpendVirtualCurrency("Coin", 500, "upgrade", "engine");
  const auto events = Main("event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "spend_virtual_currency");
  EXPECT_EQ(events[0].fields["value"], 500.0);
  const auto resources = AnalyticsLog::Find("progression", "resource");
  ASSERT_EQ(resources.size(), 1u);
  // Spending is recorded as a sink, and the item's name travels in itemId.
  EXPECT_EQ(resources[0].name, ResourceFlowName(ResourceFlow::Sink));
  EXPECT_EQ(resources[0].fields["itemId"], "engine");
}

}  // namespace
}  // namespace vex::testing
