/*
 * Plays a series of game starts at chosen local times and checks the day total, the streak and the
 * milestone reported as user properties. Each start fakes the clock, adds a new tracker and runs
 * one step, while the key-value store carries the counts from one start to the next. The starts in
 * a test therefore build on each other and cannot be reordered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/analytics_log.hpp"
#include "engine/services/local_date_time.hpp"
#include "game/ads/play_days_tracker.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

class PlayDaysTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    StartedHub();
  }

  // A start of a scene holding the tracker at `now`; answers the user properties it set.
  std::vector<std::string> StartAt(const LocalDateTime& now) {
    LocalDateTime::SetNowForTests(now);
    // Clearing the log first limits the answer to the properties of this start, in the order they
    // were reported.
    AnalyticsLog::ClearMemory();
    GameObject::Create("Days")->AddComponent<PlayDaysTracker>();
    runtime.Step();
    std::vector<std::string> reported;
    for (const AnalyticsRecord& record : AnalyticsLog::Find("main", "user_property")) {
      reported.push_back(record.name + "=" + record.fields["value"].get<std::string>());
    }
    return reported;
  }

  static int Stored(const char* key) { return KeyValueStore::Instance().GetInt(key); }
};

// From 1 March 20:00, 30 hours lead to 3 March 02:00: two dates on, yet a span of one whole day,
// so the streak grows to 2. The start at 80 hours comes 50 hours later, a span of two whole days,
// which breaks it.
TEST_F(PlayDaysTest, TotalsCountCalendarDaysAndStreaksCountDaySpans) {
  const LocalDateTime first(2026, 3, 1, 20, 0);
  EXPECT_EQ(StartAt(first), std::vector<std::string>{"days_played=1"});
  EXPECT_EQ(Stored(PlayDaysTracker::kDaysInARow), 1);

  EXPECT_TRUE(StartAt(first.AddSeconds(3600)).empty()) << "the same day counts once";

  // 30 hours later: a new day, and the streak goes on.
  EXPECT_EQ(StartAt(first.AddSeconds(30 * 3600)),
            (std::vector<std::string>{"days_played=2", "consecutive_days=2"}));

  // 50 hours after that step: the streak restarts at 1 without a report.
  EXPECT_EQ(StartAt(first.AddSeconds(80 * 3600)), std::vector<std::string>{"days_played=3"});
  EXPECT_EQ(Stored(PlayDaysTracker::kDaysInARow), 1);

  // A clock set back before the streak step restarts it too.
  StartAt(first.AddSeconds(-86400 * 3));
  EXPECT_EQ(Stored(PlayDaysTracker::kDaysInARow), 1);
}

// The start five days in reports its milestone first, with the 2 days counted so far, before that
// start adds its own day.
TEST_F(PlayDaysTest, TheFifthDayMilestoneIsReportedOnce) {
  const LocalDateTime first(2026, 3, 1, 9, 0);
  StartAt(first);
  StartAt(first.AddSeconds(2 * 86400));
  const std::vector<std::string> fifth = StartAt(first.AddSeconds(5 * 86400));
  EXPECT_EQ(fifth.front(), "days_milestone=2") << "with the total at that moment";
  const std::vector<std::string> sixth = StartAt(first.AddSeconds(6 * 86400));
  for (const std::string& line : sixth) EXPECT_EQ(line.find("days_milestone"), std::string::npos);
}

TEST_F(PlayDaysTest, AnUnreadableStoredTimeCountsFromNow) {
  const LocalDateTime first(2026, 3, 1, 9, 0);
  StartAt(first);
  // Damages the stored streak time between two starts. The next one must warn once and write its
  // own time in place of the bad text, so that later spans can be measured again.
  KeyValueStore::Instance().SetString(PlayDaysTracker::kStreakTime, "garbage");
  StartAt(first.AddSeconds(30 * 3600));
  EXPECT_EQ(KeyValueStore::Instance().GetString(PlayDaysTracker::kStreakTime),
            first.AddSeconds(30 * 3600).ToInvariantString());
  EXPECT_EQ(WarningsContaining("cannot be read"), 1);
}

}  // namespace
}  // namespace vex::testing
